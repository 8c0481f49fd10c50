// The program's own road with the real window, headless: load a file, Encode,
// read the output area, save it. Each step is set against one
// QPlainTextEdit::setPlainText of the same text in a bare widget with the
// wrap mode and the font of the area it fills, timed first in the same
// process; peak memory against a process with two bare widgets holding the
// same two texts.
#include "area_text.h"
#include "bench_process.h"
#include "bench_texts.h"
#include "cipher.h"
#include "cipher_commands.h"
#include "fonts.h"
#include "main_window.h"
#include "save_dialog.h"
#include "text_file.h"
#include "upload_command.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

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

// One road, its references timed first; returns false when the output area
// did not get the whole text.
bool run_road(qsizetype size_mib, bool one_line, const QString& input_path,
              const QString& output_path, QMap<QString, double>& result)
{
    {
        const QString text = text_for(size_mib, one_line);
        // The references, in widgets that are gone again before the road;
        // only setPlainText and the paint that follows are timed.
        {
            const auto input = bare_widget();
            result[QStringLiteral("bare_input")] = seconds_of([&] { input->setPlainText(text); });
        }
        const QString enciphered = cipher::shift_by_key(text, {3, 1, 4, 1, 5}, cipher::Direction::Forward);
        {
            const auto output = bare_widget(quindle::arial_black(14));
            result[QStringLiteral("bare_output")] = seconds_of([&] { output->setPlainText(enciphered); });
        }
    }

    quindle::ProgramState state;
    const auto screen = quindle::build_main_window(state, quindle::Icons{});
    screen->show();
    QApplication::processEvents();
    state.key_entry->setText(QStringLiteral("31415"));

    result[QStringLiteral("upload")] = seconds_of([&] { quindle::load_into_input(state, input_path); });
    result[QStringLiteral("encode")] = seconds_of([&] { quindle::encode(state); });
    qsizetype output_size = 0;
    result[QStringLiteral("read")] = seconds_of([&] { output_size = quindle::area_text(state.t2).size(); });
    result[QStringLiteral("save")] = seconds_of(
        [&] { quindle::write_chosen_area(state, false, output_path); });
    return output_size == size_mib * mib;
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
    best[QStringLiteral("rss")] = bench::peak_rss_mib();
    bench::report(best);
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

void print_row(qsizetype size_mib, bool one_line)
{
    const QString size = QString::number(size_mib);
    const QString shape = one_line ? QStringLiteral("line") : QStringLiteral("lines");
    const auto program = bench::run_child({QStringLiteral("program"), size, shape});
    const auto bare = bench::run_child({QStringLiteral("bare"), size, shape});
    const double input_ref = program.value(QStringLiteral("bare_input"));
    const double output_ref = program.value(QStringLiteral("bare_output"));
    std::printf("| %4lld MiB, %-10s | %7.3f s | %7.3f s | %5.2f | %5.2f | %7.4f | %5.2f | %7.0f | %7.0f | %5.2f |\n",
                static_cast<long long>(size_mib), one_line ? "one line" : "many lines", input_ref,
                output_ref, program.value(QStringLiteral("upload")) / input_ref,
                program.value(QStringLiteral("encode")) / output_ref,
                program.value(QStringLiteral("read")) / output_ref,
                program.value(QStringLiteral("save")) / output_ref,
                program.value(QStringLiteral("rss")), bare.value(QStringLiteral("rss")),
                program.value(QStringLiteral("rss")) / bare.value(QStringLiteral("rss")));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 3) {
        const qsizetype size_mib = args[1].toLongLong();
        const bool one_line = args[2] == u"line";
        return args[0] == u"program" ? run_program(size_mib, one_line) : run_bare(size_mib, one_line);
    }

    std::printf("Steps as multiples of one bare setPlainText of the same text in the area's\n"
                "font: upload against the input's (arial), the rest against the output's\n"
                "(arial black). Memory in MiB.\n\n");
    std::printf("| text | setPlainText, input | setPlainText, output | upload | encode | read | save | program RSS | 2 bare RSS | ratio |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    const qsizetype sizes[] = {1, 10, 100};
    for (const qsizetype size : sizes)
        print_row(size, false);
    print_row(1, true);
    print_row(10, true);
    return 0;
}
