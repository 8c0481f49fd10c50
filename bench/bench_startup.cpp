// Start-up: from process start to the first painted main window, against
// bare Qt windows that load the same seven PNG files: an empty one, one with
// a label and one holding a plain text editor, as the program's window does;
// peak memory of each. The runs go in rounds, one of each kind a round, and
// the ratios are the medians of each round's own ratios, so that a slow
// moment of the machine weighs on both sides of a ratio alike.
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
#include <QPlainTextEdit>
#include <QVBoxLayout>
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

// "label": the same with one line of text, which makes Qt load the
// system's font configuration, as any window with text must; "editor": with
// a plain text editor filling it, the widget a text program starts from.
int run_bare(const QString& kind)
{
    QWidget window;
    window.resize(1000, 650);
    if (kind == u"label") {
        new QLabel(QStringLiteral("Write your text here:"), &window);
    } else if (kind == u"editor") {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QPlainTextEdit);
    }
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
        return run_bare(args[0]);
    }

    // The program first; the others against it, each round's ratio.
    const QString kinds[] = {QStringLiteral("program"), QStringLiteral("bare"), QStringLiteral("label"),
                             QStringLiteral("editor")};
    const char* names[] = {"program", "bare window", "bare window with a label",
                           "bare window with a plain text editor"};
    constexpr int kind_count = 4;
    constexpr int rounds = 21;
    std::vector<double> seconds[kind_count];
    std::vector<double> ratios[kind_count];
    double rss[kind_count] = {};
    for (int round = 0; round < rounds; ++round) {
        // Who goes first changes from round to round.
        for (int i = 0; i < kind_count; ++i) {
            const int kind = (i + round) % kind_count;
            QElapsedTimer timer;
            timer.start();
            const auto values = bench::run_child({kinds[kind]});
            seconds[kind].push_back(double(timer.nsecsElapsed()) / 1e9);
            rss[kind] = values.value(QStringLiteral("rss"));
        }
        for (int kind = 1; kind < kind_count; ++kind)
            ratios[kind].push_back(seconds[0].back() / seconds[kind].back());
    }
    std::printf("| start-up (whole process, to the first paint), %d paired rounds | median time | program's time "
                "over it, median of the rounds' ratios | peak resident memory | program's over it |\n",
                rounds);
    std::printf("|---|---|---|---|---|\n");
    std::printf("| %s | %.0f ms | | %.1f MiB | |\n", names[0], median(seconds[0]) * 1e3, rss[0]);
    for (int kind = 1; kind < kind_count; ++kind) {
        std::printf("| %s | %.0f ms | %.2f | %.1f MiB | %.2f |\n", names[kind], median(seconds[kind]) * 1e3,
                    median(ratios[kind]), rss[kind], rss[0] / rss[kind]);
    }
    return 0;
}
