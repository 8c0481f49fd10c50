// The keyed walk against memcpy of the same buffer, in one run: best of
// several rounds each, reported as bandwidth and as a ratio. A second ratio
// sets it against the floor of any function that returns a new string of
// that size: allocating it and writing it once, page faults included.
#include "bench_texts.h"
#include "cipher.h"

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

    for (const auto direction : {cipher::Direction::Forward, cipher::Direction::Backward}) {
        QString result;
        const double walk_s = best_seconds([&] {
            result = QString();
            result = cipher::shift_by_key(text, key, direction);
        });
        const double mib = double(bytes) / (1024 * 1024);
        std::printf("| walk, %-11s | %-8s | %8.0f MiB/s | %8.0f MiB/s | %5.3f | %8.0f MiB/s | %5.2f |\n",
                    name, direction == cipher::Direction::Forward ? "forward" : "backward",
                    mib / walk_s, mib / memcpy_s, memcpy_s / walk_s, mib / floor_s,
                    floor_s / walk_s);
    }
}

} // namespace

int main()
{
    std::printf("| benchmark         | way      | walk           | memcpy         | ratio | new string     | ratio |\n");
    std::printf("|-------------------|----------|----------------|----------------|-------|----------------|-------|\n");
    compare("ASCII prose", bench::ascii_prose(text_units));
    compare("mixed text", bench::mixed_text(text_units));
    return 0;
}
