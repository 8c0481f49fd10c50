// Long use of the real window: cycles of an upload of a file of 5 to 9 MB,
// Encode, Decode, a save of the output and Undo, as a user working through
// a pile of letters. The resident memory after the first 20 cycles and
// after the last, and their ratio: what a load keeps for Undo is bounded,
// so the memory must stay where it was once the history is full. A second
// run leaves Undo out, so that every load keeps the one before it and the
// history fills to its bounds. Each run in a process of its own.
#include "area_text.h"
#include "bench_process.h"
#include "bench_texts.h"
#include "cipher_commands.h"
#include "input_area.h"
#include "main_window.h"
#include "save_dialog.h"
#include "upload_command.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int cycles = 300;
constexpr int warm_cycles = 20;

int run_soak(bool undo)
{
    QTemporaryDir dir;
    // Five files of 5 to 9 MB, loaded in turn.
    QStringList paths;
    for (int mb = 5; mb <= 9; ++mb) {
        const QString path = dir.filePath(QStringLiteral("letter%1.txt").arg(mb));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(bench::ascii_prose(qsizetype(mb) * 1000 * 1000).toUtf8()) < 0)
            return 1;
        paths << path;
    }
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));

    quindle::ProgramState state;
    const auto screen = quindle::build_main_window(state, quindle::Icons{});
    screen->show();
    QApplication::processEvents();
    state.key_entry->setText(QStringLiteral("31415"));
    state.savetype = quindle::SaveType::Output;

    QMap<QString, double> result;
    QElapsedTimer timer;
    timer.start();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        quindle::load_into_input(state, paths[cycle % paths.size()]);
        quindle::encode(state);
        quindle::decode(state);
        quindle::write_chosen_area(state, false, saved);
        if (undo) {
            // Ctrl+Z in the input area, as the user presses it.
            state.t1->setFocus();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
            QApplication::sendEvent(state.t1, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier);
            QApplication::sendEvent(state.t1, &release);
        }
        QApplication::processEvents();
        if (cycle == warm_cycles)
            result[QStringLiteral("warm_rss")] = bench::rss_mib();
    }
    result[QStringLiteral("last_rss")] = bench::rss_mib();
    result[QStringLiteral("seconds_per_cycle")] = double(timer.nsecsElapsed()) / 1e9 / cycles;
    result[QStringLiteral("kept")] = double(state.t1->kept_for_undo());
    bench::report(result);
    return 0;
}

void print_row(const char* name, const QMap<QString, double>& run)
{
    const double warm = run.value(QStringLiteral("warm_rss"));
    const double last = run.value(QStringLiteral("last_rss"));
    std::printf("| %s | %.0f | %.0f | %.2f | %.0f | %.2f |\n", name, warm, last, warm > 0 ? last / warm : 0.0,
                run.value(QStringLiteral("kept")), run.value(QStringLiteral("seconds_per_cycle")));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 1)
        return run_soak(args[0] == u"undo");

    std::printf("%d cycles of upload (5 to 9 MB of prose), Encode, Decode, save and Undo;\n"
                "resident memory in MiB after %d cycles and after the last, their ratio\n"
                "(at most 1.5 wanted), the texts Undo keeps at the end, and seconds a cycle.\n\n",
                cycles, warm_cycles);
    std::printf("| cycle | RSS after %d | RSS after %d | ratio | kept for Undo | s / cycle |\n", warm_cycles, cycles);
    std::printf("|---|---|---|---|---|---|\n");
    print_row("with Undo", bench::run_child({QStringLiteral("undo")}));
    print_row("without Undo: every load kept", bench::run_child({QStringLiteral("keep")}));
    return 0;
}
