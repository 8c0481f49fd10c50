// The program's own road with the real window: load a file, Encode, read the
// output area, save it, Decode. Each step that fills an area is set against
// one QPlainTextEdit::setPlainText of the same text in a bare widget with
// the wrap mode and the font of that area, timed in the same process before
// and after the road; saving against a safe write of the same bytes (a new
// file written, synced and renamed over the old, and its folder synced)
// timed just before and after the save.
// Peak memory with the text in both areas against a process with two bare
// widgets holding the same two texts. A line longer than a text widget
// shows gets seconds only.
#include "area_text.h"
#include "bench_process.h"
#include "bench_texts.h"
#include "cipher.h"
#include "cipher_commands.h"
#include "fonts.h"
#include "input_area.h"
#include "main_window.h"
#include "save_dialog.h"
#include "text_file.h"
#include "text_limits.h"
#include "upload_command.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qsizetype mib = 1024 * 1024;

double seconds_of(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    // What the user waits for includes the first paint of the result.
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e9;
}

std::unique_ptr<QPlainTextEdit> bare_widget(const QFont& font = quindle::arial(14))
{
    auto area = std::make_unique<QPlainTextEdit>();
    area->setFont(font);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setWordWrapMode(QTextOption::WrapAnywhere);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->resize(780, 305);
    area->show();
    QApplication::processEvents();
    return area;
}

QString text_for(qsizetype size_mib, bool one_line)
{
    return bench::ascii_prose(size_mib * mib, one_line).left(size_mib * mib);
}

// Times setPlainText of `text` in a bare widget of `font`, with its paint;
// the widget is gone again before the next step.
double bare_fill(const QString& text, const QFont& font)
{
    const auto area = bare_widget(font);
    return seconds_of([&] { area->setPlainText(text); });
}

// Writes `bytes` as a safe save must at least: a new file beside `path`,
// written and synced, renamed over it, and the folder synced. The
// reference for saving.
double bare_write(const QByteArray& bytes, const QString& path)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray fresh = target + ".new";
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return seconds_of([&] {
        const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool done = fd >= 0;
        for (qsizetype at = 0; done && at < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
            done = n > 0;
            at += n;
        }
        done = done && ::fsync(fd) == 0;
        done = ::close(fd) == 0 && done;
        done = done && ::rename(fresh.constData(), target.constData()) == 0;
        const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        done = done && dir >= 0 && ::fsync(dir) == 0;
        if (dir >= 0)
            ::close(dir);
        if (!done)
            std::exit(1);
    });
}

// One road, its references timed before and after it to show the noise;
// returns false when an area did not get the whole text. A line too long
// for QPlainTextEdit to show has no widget references.
bool run_road(qsizetype size_mib, bool one_line, const QString& input_path,
              const QString& output_path, QMap<QString, double>& result)
{
    const bool with_widgets = !one_line || size_mib * mib <= quindle::editor_line_limit;
    const auto references = [&](const char* when) {
        const QString text = text_for(size_mib, one_line);
        const QString enciphered = cipher::shift_by_key(text, {3, 1, 4, 1, 5}, cipher::Direction::Forward);
        const QString suffix = QString::fromLatin1(when);
        if (with_widgets) {
            result[u"bare_input"_qs + suffix] = bare_fill(text, quindle::arial(14));
            result[u"bare_output"_qs + suffix] = bare_fill(enciphered, quindle::arial_black(14));
        }
    };
    references("_before");

    {
        quindle::ProgramState state;
        const auto screen = quindle::build_main_window(state, quindle::Icons{});
        screen->show();
        QApplication::processEvents();
        state.key_entry->setText(QStringLiteral("31415"));

        result[QStringLiteral("upload")] = seconds_of([&] { quindle::load_into_input(state, input_path); });
        result[QStringLiteral("encode")] = seconds_of([&] { quindle::encode(state); });
        qsizetype output_size = 0;
        result[QStringLiteral("read")] = seconds_of([&] { output_size = quindle::area_text(state.t2).size(); });
        {
            // The save against a safe write of the same bytes, timed just
            // before and just after it, each on a disk with nothing of this
            // process's left to write back.
            const QByteArray bytes
                = quindle::encode_text_file(quindle::area_text(state.t2), quindle::platform_line_ends);
            const auto settled = [](double seconds) {
                ::sync();
                return seconds;
            };
            ::sync();
            result[u"bare_write_before"_qs] = settled(bare_write(bytes, output_path));
            result[QStringLiteral("save")] = settled(seconds_of(
                [&] { quindle::write_chosen_area(state, false, output_path); }));
            result[u"bare_write_after"_qs] = settled(bare_write(bytes, output_path));
        }
        result[QStringLiteral("decode")] = seconds_of([&] { quindle::decode(state); });
        if (output_size != size_mib * mib || state.input.units() != size_mib * mib)
            return false;
    }

    references("_after");
    return true;
}

int run_program(qsizetype size_mib, bool one_line)
{
    QTemporaryDir dir;
    const QString input_path = dir.filePath(QStringLiteral("input.txt"));
    const QString output_path = dir.filePath(QStringLiteral("output.txt"));
    quindle::write_text_file(input_path, text_for(size_mib, one_line), quindle::LineEnds::Lf);

    // Single runs vary a lot on a shared machine: the
    // smaller texts take the best of three roads, the largest of two.
    const int rounds = size_mib <= 10 ? 3 : 2;
    QMap<QString, double> best;
    for (int round = 0; round < rounds; ++round) {
        QMap<QString, double> result;
        if (!run_road(size_mib, one_line, input_path, output_path, result))
            return 1;
        for (auto it = result.begin(); it != result.end(); ++it)
            best[it.key()] = round == 0 ? it.value() : std::min(best[it.key()], it.value());
    }
    bench::report(best);
    return 0;
}

// The program's road once, for its memory: what stays resident in the
// window empty, after the upload, after Encode and after the save; the peak
// with the text in both areas, as the bare widgets hold them, and over the
// whole road.
int run_program_memory(qsizetype size_mib, bool one_line)
{
    QTemporaryDir dir;
    const QString input_path = dir.filePath(QStringLiteral("input.txt"));
    quindle::write_text_file(input_path, text_for(size_mib, one_line), quindle::LineEnds::Lf);
    // Making the file is no part of the road.
    bench::reset_peak_rss();
    quindle::ProgramState state;
    const auto screen = quindle::build_main_window(state, quindle::Icons{});
    screen->show();
    QApplication::processEvents();
    state.key_entry->setText(QStringLiteral("31415"));
    QMap<QString, double> result{{QStringLiteral("rss_window"), bench::rss_mib()}};
    const auto step = [&](const char* name, const std::function<void()>& run) {
        run();
        QApplication::processEvents();
        result[QStringLiteral("rss_") + QLatin1String(name)] = bench::rss_mib();
    };
    step("upload", [&] { quindle::load_into_input(state, input_path); });
    step("encode", [&] { quindle::encode(state); });
    result[QStringLiteral("rss")] = bench::peak_rss_mib();
    step("save", [&] { quindle::write_chosen_area(state, false, dir.filePath(QStringLiteral("output.txt"))); });
    result[QStringLiteral("peak")] = bench::peak_rss_mib();
    bench::report(result);
    return 0;
}

int run_bare(qsizetype size_mib, bool one_line)
{
    // Each text lives only as long as it takes to hand it to its widget.
    const auto input = bare_widget();
    const auto output = bare_widget();
    {
        QString text = text_for(size_mib, one_line);
        input->setPlainText(text);
        QString enciphered = cipher::shift_by_key(text, {3, 1, 4, 1, 5}, cipher::Direction::Forward);
        text.clear();
        output->setPlainText(enciphered);
    }
    QApplication::processEvents();
    bench::report({{QStringLiteral("rss"), bench::peak_rss_mib()}});
    return 0;
}

double ratio(const QMap<QString, double>& values, const QString& step, const QString& reference)
{
    // Against the faster of the two references: the noise counts against the program.
    const double base = std::min(values.value(reference + u"_before"_qs), values.value(reference + u"_after"_qs));
    return values.value(step) / base;
}

// Prints the row of one text and returns the program's memory on its road.
QMap<QString, double> print_row(qsizetype size_mib, bool one_line)
{
    const QString size = QString::number(size_mib);
    const QString shape = one_line ? QStringLiteral("line") : QStringLiteral("lines");
    const auto program = bench::run_child({QStringLiteral("program"), size, shape});
    const auto memory = bench::run_child({QStringLiteral("memory"), size, shape});
    if (one_line && size_mib * mib > quindle::editor_line_limit) {
        // No text widget shows such a line: seconds, not ratios.
        std::printf("| %4lld Mi, %-10s | - | - | %5.2f s | %5.2f s | %5.2f s | %5.4f s | %5.2f s (writing %4.2f s) | %7.0f | - | - |\n",
                    static_cast<long long>(size_mib), "one line", program.value(u"upload"_qs),
                    program.value(u"encode"_qs), program.value(u"decode"_qs), program.value(u"read"_qs),
                    program.value(u"save"_qs), program.value(u"bare_write_before"_qs), memory.value(u"rss"_qs));
        std::fflush(stdout);
        return memory;
    }
    const auto bare = bench::run_child({QStringLiteral("bare"), size, shape});
    std::printf("| %4lld MiB, %-10s | %6.3f / %6.3f s | %6.3f / %6.3f s | %5.3f | %5.3f | %5.3f | %6.4f | %5.3f (%4.2f) | %7.0f | %7.0f | %5.2f |\n",
                static_cast<long long>(size_mib), one_line ? "one line" : "many lines",
                program.value(u"bare_input_before"_qs), program.value(u"bare_input_after"_qs),
                program.value(u"bare_output_before"_qs), program.value(u"bare_output_after"_qs),
                ratio(program, u"upload"_qs, u"bare_input"_qs), ratio(program, u"encode"_qs, u"bare_output"_qs),
                ratio(program, u"decode"_qs, u"bare_output"_qs), ratio(program, u"read"_qs, u"bare_output"_qs),
                ratio(program, u"save"_qs, u"bare_output"_qs), ratio(program, u"save"_qs, u"bare_write"_qs),
                memory.value(u"rss"_qs), bare.value(u"rss"_qs), memory.value(u"rss"_qs) / bare.value(u"rss"_qs));
    std::fflush(stdout);
    return memory;
}

// One row of the memory table: each figure in MiB, and in brackets the
// copies of the text it holds above the empty window, a copy being the
// text's UTF-16 size.
void print_memory_row(const char* text, qsizetype size_mib, const QMap<QString, double>& memory)
{
    const double copy = 2.0 * double(size_mib);
    const double window = memory.value(u"rss_window"_qs);
    std::printf("| %-20s | %4.0f | %4.0f |", text, copy, window);
    for (const char* figure : {"rss_upload", "rss_encode", "rss_save", "peak"}) {
        const double mib_held = memory.value(QLatin1String(figure));
        std::printf(" %5.0f (%4.2f) |", mib_held, (mib_held - window) / copy);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 3) {
        const qsizetype size_mib = args[1].toLongLong();
        const bool one_line = args[2] == u"line";
        if (args[0] == u"program")
            return run_program(size_mib, one_line);
        if (args[0] == u"memory")
            return run_program_memory(size_mib, one_line);
        return run_bare(size_mib, one_line);
    }

    std::printf("Upload against one bare setPlainText of the same text in the input's font\n"
                "(arial), encode, decode and read against the output's (arial black), each\n"
                "reference timed before and after the program's road (both shown; ratios\n"
                "against the faster); save also against a safe write of the same bytes (new\n"
                "file, write, fsync, rename, the folder's fsync).\n"
                "Peak memory in MiB with the text in both areas, against two bare widgets.\n\n");
    std::printf("| text | setPlainText, input (before / after) | setPlainText, output (before / after) | upload | encode | decode | read | save (against writing) | program RSS | 2 bare RSS | ratio |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    const qsizetype sizes[] = {1, 10, 100};
    // The memory of the largest of each shape goes in the second table.
    QMap<QString, double> lines;
    for (const qsizetype size : sizes)
        lines = print_row(size, false);
    print_row(1, true);
    print_row(10, true);
    const QMap<QString, double> line = print_row(100, true);

    std::printf("\nResident memory (VmRSS) in MiB in the empty window and after each step, and\n"
                "the peak (VmHWM) over the whole road; in brackets, the copies of the text\n"
                "that is above the empty window, a copy being the text's UTF-16 size.\n\n");
    std::printf("| text | a copy | empty window | after upload | after encode | after save | peak |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    print_memory_row("100 MiB, many lines", 100, lines);
    print_memory_row("100 Mi, one line", 100, line);
    return 0;
}
