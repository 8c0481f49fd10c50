// Small helpers shared by the benchmarks that run themselves as child
// processes: their memory and child runs.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace bench {

// The process's peak resident memory so far (VmHWM), and its resident
// memory now (VmRSS), in MiB (Linux; 0 elsewhere).
double peak_rss_mib();
double rss_mib();

// The peak resident memory so far of another process, by its id, in MiB
// (Linux; 0 elsewhere or once it has ended).
double peak_rss_mib(qint64 pid);

// Sets the peak back to the memory resident now, so that what the process
// did before (making its test texts) does not count (Linux; nothing
// elsewhere).
void reset_peak_rss();

// Prints a child's result as one line of key=value pairs.
void report(const QMap<QString, double>& values);

// Runs this executable again with `arguments` and returns the values its
// report line holds; exits the benchmark with a message if the child fails.
QMap<QString, double> run_child(const QStringList& arguments);

} // namespace bench
