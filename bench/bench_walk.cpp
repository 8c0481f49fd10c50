// The keyed walk against memcpy of the same buffer, in one run: best of
// several rounds each, reported as bandwidth and as a ratio. A second ratio
// sets it against the floor of any function that returns a new string of
// that size: allocating it and writing it once, page faults included.
// Each text is walked as shift_by_key walks it, on several threads, and on
// the calling thread alone, as smaller texts are.
//
// Then a text's shape (shape_of, which every load, Encode and Decode asks
// for) against the plainest scan of the same string: counting its line
// feeds with QStringView::indexOf.
#include "bench_texts.h"
#include "cipher.h"
#include "shift_in_pieces.h"
#include "text_limits.h"
#include "walk_block.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr qsizetype text_units = 64LL * 1024 * 1024;
constexpr int rounds = 7;

double best_seconds(const std::function<void()>& work)
{
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

void compare(const char* name, const QString& text)
{
    const std::vector<int> key = {3, 1, 4, 1, 5};
    const auto bytes = size_t(text.size()) * sizeof(char16_t);
    std::vector<char16_t> copy(size_t(text.size()));
    const double memcpy_s = best_seconds([&] { std::memcpy(copy.data(), text.utf16(), bytes); });
    const double floor_s = best_seconds([&] {
        QString fresh(text.size(), Qt::Uninitialized);
        std::memset(static_cast<void*>(fresh.data()), 0, bytes);
    });

    // What places the pieces in the key: the letter count of the whole
    // text on one thread, against the one-thread walk below.
    const double count_s = best_seconds([&] {
        cipher::detail::count_letters(QStringView(text).utf16(), std::size_t(text.size()));
    });
    const double mib = double(bytes) / (1024 * 1024);
    std::printf("| count, %-12s | %-10s | %-8s | %8.0f MiB/s | %8.0f MiB/s | %5.3f | %8.0f MiB/s | %5.2f |\n",
                name, "one", "-", mib / count_s, mib / memcpy_s,
                memcpy_s / count_s, mib / floor_s, floor_s / count_s);

    for (const bool one_thread : {true, false}) {
        for (const auto direction : {cipher::Direction::Forward, cipher::Direction::Backward}) {
            QString result;
            const double walk_s = best_seconds([&] {
                result = QString();
                result = one_thread ? cipher::detail::shift_by_key_in_pieces(text, key, direction,
                                                                             text.size(), 1)
                                    : cipher::shift_by_key(text, key, direction);
            });
            std::printf("| walk, %-13s | %-10s | %-8s | %8.0f MiB/s | %8.0f MiB/s | %5.3f | %8.0f MiB/s | %5.2f |\n",
                        name, one_thread ? "one" : "as chosen",
                        direction == cipher::Direction::Forward ? "forward" : "backward",
                        mib / walk_s, mib / memcpy_s, memcpy_s / walk_s, mib / floor_s,
                        floor_s / walk_s);
        }
    }
}

constexpr qsizetype shape_units = 100LL * 1024 * 1024;

// What a scan that only looks for line feeds finds: the floor of any count
// of a text's lines.
qsizetype line_feeds(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1))
        ++count;
    return count;
}

void compare_shape(const char* name, const QString& text)
{
    qsizetype feeds = 0;
    qsizetype lines = 0;
    const double scan_s = best_seconds([&] { feeds = line_feeds(text); });
    const double shape_s = best_seconds([&] { lines = quindle::shape_of(text).lines; });
    std::printf("| shape, %-19s | %8.1f ms | %8.1f ms | %5.3f | %9lld | %9lld |\n", name,
                shape_s * 1e3, scan_s * 1e3, scan_s / shape_s, static_cast<long long>(lines),
                static_cast<long long>(feeds));
}

// The prose with each line ending CR LF: the character before each line
// feed made a CR, so that the length stays.
QString with_cr_lf(QString text)
{
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == u'\n')
            text[i - 1] = u'\r';
    }
    return text;
}

} // namespace

int main()
{
    std::printf("| benchmark           | threads    | way      | walk           | memcpy         | ratio | new string     | ratio |\n");
    std::printf("|---------------------|------------|----------|----------------|----------------|-------|----------------|-------|\n");
    compare("ASCII prose", bench::ascii_prose(text_units));
    compare("mixed text", bench::mixed_text(text_units));

    std::printf("\n| benchmark (100 Mi units)   | shape_of    | indexOf LF  | ratio | lines     | LFs       |\n");
    std::printf("|----------------------------|-------------|-------------|-------|-----------|-----------|\n");
    {
        const QString prose = bench::ascii_prose(shape_units);
        compare_shape("lines of prose", prose);
        compare_shape("lines ending CR LF", with_cr_lf(prose));
    }
    compare_shape("one line", bench::ascii_prose(shape_units, true));
    compare_shape("mixed text", bench::mixed_text(shape_units));
    return 0;
}
