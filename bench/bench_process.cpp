/*
 * Reads memory figures from Linux's /proc and carries a child benchmark's results to its parent
 * over standard output. The parent's run_child starts this same executable and waits, while the
 * child's report prints a "result" line that run_child parses back into a map. The two share that
 * text format, so they must change together.
 */
#include "bench_process.h"

#include "text_limits.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

// A field of /proc/self/status such as "VmRSS", in MiB.
double status_mib(const char* field)
{
    return double(quindle::process_status_bytes(field).value_or(0)) / (1024.0 * 1024.0);
}

} // namespace

double peak_rss_mib()
{
    return status_mib("VmHWM");
}

double rss_mib()
{
    return status_mib("VmRSS");
}

double peak_rss_mib(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            // "VmHWM:     1234 kB"
            const QList<QByteArray> words = line.simplified().split(' ');
            // For that line, words[1] is "1234", giving about 1.205 MiB.
            return words.size() >= 2 ? words[1].toDouble() / 1024.0 : 0;
        }
    }
    return 0;
}

void reset_peak_rss()
{
    QFile clear_refs(QStringLiteral("/proc/self/clear_refs"));
    if (clear_refs.open(QIODevice::WriteOnly))
        clear_refs.write("5");
}

void report(const QMap<QString, double>& values)
{
    QString line = QStringLiteral("result");
    // Keys must hold no space or '=', since run_child splits on both.
    for (auto it = values.begin(); it != values.end(); ++it)
        line += QStringLiteral(" %1=%2").arg(it.key()).arg(it.value(), 0, 'g', 10);
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QMap<QString, double> run_child(const QStringList& arguments)
{
    QProcess child;
    // Errors go straight to the terminal; standard output stays captured for parsing.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // -1 waits without a time limit; a child that cannot start also fails here.
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "benchmark child %s failed\n", qPrintable(arguments.join(u' ')));
        std::exit(1);
    }
    QMap<QString, double> values;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("result "))
            continue;
        for (const QByteArray& pair : line.mid(7).split(' ')) {
            const qsizetype eq = pair.indexOf('=');
            // Drops pieces without '=' or with an empty key; a repeated key keeps its last value.
            if (eq > 0)
                values.insert(QString::fromLatin1(pair.left(eq)), pair.mid(eq + 1).toDouble());
        }
    }
    return values;
}

} // namespace bench
