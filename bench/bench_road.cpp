// The program's own road with the real window: load a file, Encode, read the
// output area, save it, Decode. Each step that fills an area is set against
// one QPlainTextEdit::setPlainText of the same text in a bare widget with
// the wrap mode and the font of that area, timed in the same process before
// and after the road; saving against a safe write of the same bytes (a new
// file written, synced and renamed over the old, and its folder synced)
// timed just before and after the save.
// Peak memory with the text in both areas against a process with two bare
// widgets holding the same two texts. A line longer than a text widget
// shows gets seconds only. A second upload into the same window, once it
// has shown a text too big to edit, against the first; how often the
// first upload's text and the output were wrapped.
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
#include "text_view.h"
#include "upload_command.h"

#include <QApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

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

// Waits until `view` has gone a second without wrapping its text again and
// returns when it last did, in seconds since `since`, or now if it did not:
// until then the window shows rows it is about to replace.
double last_wrap(const quindle::TextView& view, const QElapsedTimer& since)
{
    double last = double(since.nsecsElapsed()) / 1e9;
    int wraps = view.wraps();
    QElapsedTimer quiet;
    quiet.start();
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (view.wraps() != wraps) {
            wraps = view.wraps();
            last = double(since.nsecsElapsed()) / 1e9;
            quiet.restart();
        } else if (quiet.elapsed() >= 1000) {
            loop.quit();
        }
    });
    tick.start(2);
    loop.exec();
    return last;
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

        // Each upload also until its text has the rows the window keeps.
        const quindle::TextView* view = state.input.big_view()->view();
        const auto upload = [&](const QString& name) {
            QElapsedTimer since;
            since.start();
            result[name] = seconds_of([&] { quindle::load_into_input(state, input_path); });
            result[name + u"_settled"_qs] = state.input.is_read_only() ? last_wrap(*view, since) : result[name];
        };
        upload(QStringLiteral("upload"));
        // The editor holds a text it can edit: no wraps of the view's to count.
        result[QStringLiteral("input_wraps")] = state.input.is_read_only() ? view->wraps() : -1;
        QElapsedTimer since_encode;
        since_encode.start();
        result[QStringLiteral("encode")] = seconds_of([&] { quindle::encode(state); });
        result[QStringLiteral("encode_settled")] = last_wrap(*state.t2, since_encode);
        result[QStringLiteral("output_wraps")] = state.t2->wraps();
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
        // The same file again, into the view that has been shown: the
        // first upload should cost no more.
        upload(QStringLiteral("upload_again"));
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
        // The best time of each step, and the most wraps any round took.
        for (auto it = result.begin(); it != result.end(); ++it) {
            const bool wraps = it.key().endsWith(u"_wraps"_qs);
            best[it.key()] = round == 0 ? it.value()
                : wraps ? std::max(best[it.key()], it.value()) : std::min(best[it.key()], it.value());
        }
    }
    bench::report(best);
    return 0;
}

// The program's road once, for its memory: what stays resident in the
// window empty, after the upload, after Encode, after Decode and after the
// save; the peak with the text in both areas, as the bare widgets hold
// them, and over the whole road.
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
    // Decode replaces an output: the old one, the new one and the input
    // are never all held at once.
    step("decode", [&] { quindle::decode(state); });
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

// The first upload against a later one, for the table after the road's.
struct Uploads {
    qsizetype size_mib;
    bool one_line;
    QMap<QString, double> program;
};

void print_upload_row(const Uploads& row)
{
    const QMap<QString, double>& program = row.program;
    const double first = program.value(u"upload_settled"_qs);
    const double again = program.value(u"upload_again_settled"_qs);
    const double input_wraps = program.value(u"input_wraps"_qs);
    const QString against_bare = program.contains(u"bare_input_before"_qs)
        ? QString::number(ratio(program, u"upload_settled"_qs, u"bare_input"_qs), 'f', 3) : u"-"_qs;
    std::printf("| %4lld Mi%s, %-10s | %6.3f s | %6.3f s | %s | %6.3f s | %5.2f | %s | %.0f |\n",
                static_cast<long long>(row.size_mib), row.one_line ? "" : "B",
                row.one_line ? "one line" : "many lines", program.value(u"upload"_qs), first,
                qPrintable(against_bare), again, first / again,
                input_wraps < 0 ? "(editor)" : qPrintable(QString::number(input_wraps)),
                program.value(u"output_wraps"_qs));
}

// Prints the row of one text and returns the program's memory on its road;
// keeps its uploads for the table after.
QMap<QString, double> print_row(qsizetype size_mib, bool one_line, std::vector<Uploads>& uploads)
{
    const QString size = QString::number(size_mib);
    const QString shape = one_line ? QStringLiteral("line") : QStringLiteral("lines");
    const auto program = bench::run_child({QStringLiteral("program"), size, shape});
    uploads.push_back({size_mib, one_line, program});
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
    for (const char* figure : {"rss_upload", "rss_encode", "rss_decode", "rss_save", "peak"}) {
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
    // One text only: its size in MiB and its shape ("lines" or "line").
    const bool one_text = args.size() == 2;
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
                "Peak memory in MiB with the text in both areas (after upload, encode and\n"
                "decode), against two bare widgets.\n\n");
    std::printf("| text | setPlainText, input (before / after) | setPlainText, output (before / after) | upload | encode | decode | read | save (against writing) | program RSS | 2 bare RSS | ratio |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::vector<Uploads> uploads;
    if (one_text) {
        print_row(args[0].toLongLong(), args[1] == u"line", uploads);
    }
    const qsizetype sizes[] = {1, 10, 100};
    // The memory of the largest of each shape goes in the second table.
    QMap<QString, double> lines;
    QMap<QString, double> line;
    if (!one_text) {
        for (const qsizetype size : sizes)
            lines = print_row(size, false, uploads);
        print_row(1, true, uploads);
        print_row(10, true, uploads);
        line = print_row(100, true, uploads);
    }

    std::printf("\nThe first upload into the window, until painted and until its text has the\n"
                "rows the window keeps (its last wrap), that against one bare setPlainText\n"
                "and against a second upload of the same file once the input has shown a\n"
                "text; how often the first upload's text and the output of Encode were\n"
                "wrapped (once is right).\n\n");
    std::printf("| text | first upload | until its last wrap | against bare | second upload, until its last wrap | first / second | input wraps | output wraps |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const Uploads& row : uploads)
        print_upload_row(row);
    if (one_text)
        return 0;

    std::printf("\nResident memory (VmRSS) in MiB in the empty window and after each step, and\n"
                "the peak (VmHWM) over the whole road; in brackets, the copies of the text\n"
                "that is above the empty window, a copy being the text's UTF-16 size.\n\n");
    std::printf("| text | a copy | empty window | after upload | after encode | after decode | after save | peak |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    print_memory_row("100 MiB, many lines", 100, lines);
    print_memory_row("100 Mi, one line", 100, line);
    return 0;
}
