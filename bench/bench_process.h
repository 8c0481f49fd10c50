// Small helpers shared by the benchmarks that run themselves as child
// processes: peak memory and child runs.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace bench {

// The process's peak resident memory so far, in MiB (Linux; 0 elsewhere).
double peak_rss_mib();

// Prints a child's result as one line of key=value pairs.
void report(const QMap<QString, double>& values);

// Runs this executable again with `arguments` and returns the values its
// report line holds; exits the benchmark with a message if the child fails.
QMap<QString, double> run_child(const QStringList& arguments);

} // namespace bench
