// Start-up: from process start to the first painted main window, against a
// bare Qt window that loads the same seven PNG files; peak memory of both.
// Run from the repository root, where icons/ lies.
#include "bench_process.h"
#include "program_state.h"
#include "start_up.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Quits the event loop once `window` has been painted for the first time.
void quit_after_first_paint(QWidget* window)
{
    struct PaintWatch : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return false;
        }
    };
    auto* watch = new PaintWatch;
    watch->setParent(window);
    window->installEventFilter(watch);
}

int run_program()
{
    quindle::ProgramState state;
    const auto screen = quindle::start_up(state);
    quit_after_first_paint(screen.get());
    screen->show();
    QApplication::exec();
    bench::report({{QStringLiteral("rss"), bench::peak_rss_mib()}});
    return 0;
}

// `with_label`: the same with one line of text, which makes Qt load the
// system's font configuration, as any window with text must.
int run_bare(bool with_label)
{
    QWidget window;
    window.resize(1000, 650);
    if (with_label)
        new QLabel(QStringLiteral("Write your text here:"), &window);
    const char* files[] = {"end", "save", "logo", "new", "genkey", "lock", "unlock"};
    for (const char* name : files) {
        QImageReader reader(QStringLiteral("icons/%1.png").arg(QLatin1String(name)), "png");
        const QImage image = reader.read();
        if (image.isNull())
            return 1;
        if (QLatin1String(name) == u"logo")
            QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
    }
    quit_after_first_paint(&window);
    window.show();
    QApplication::exec();
    bench::report({{QStringLiteral("rss"), bench::peak_rss_mib()}});
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 1) {
        if (args[0] == u"program")
            return run_program();
        return run_bare(args[0] == u"label");
    }

    const QString kinds[] = {QStringLiteral("program"), QStringLiteral("bare"),
                             QStringLiteral("label")};
    std::vector<double> seconds[3];
    double rss[3] = {};
    for (int round = 0; round < 15; ++round) {
        for (int kind = 0; kind < 3; ++kind) {
            QElapsedTimer timer;
            timer.start();
            const auto values = bench::run_child({kinds[kind]});
            seconds[kind].push_back(double(timer.nsecsElapsed()) / 1e9);
            rss[kind] = values.value(QStringLiteral("rss"));
        }
    }
    const double program = median(seconds[0]), bare = median(seconds[1]), label = median(seconds[2]);
    std::printf("| start-up, median of 15 | program | bare window | ratio | bare window with a label | ratio |\n");
    std::printf("|---|---|---|---|---|---|\n");
    std::printf("| time to first paint | %.0f ms | %.0f ms | %.2f | %.0f ms | %.2f |\n", program * 1e3,
                bare * 1e3, program / bare, label * 1e3, program / label);
    std::printf("| peak resident memory | %.1f MiB | %.1f MiB | %.2f | %.1f MiB | %.2f |\n", rss[0],
                rss[1], rss[0] / rss[1], rss[2], rss[0] / rss[2]);
    return 0;
}
