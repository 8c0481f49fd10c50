// How often the key guesser's first guess is right, and how long it takes.
//
// The prose is held out from the guesser's training text (Jane Austen's
// novels): an excerpt of the Jargon File 4.4.7 (public domain; Debian ships
// it as jargon-text), its chapters of prose and its folklore appendices.
// Each trial takes a passage of a given number of Latin letters from a
// random word's start, enciphers it with a random key of a given length
// (every digit 0-9 alike) and counts a success only when deciphering with
// the first guess gives the passage back whole.
//
// Usage: bench_guess_keys [--trials N] [--max-key-length N] [--text FILE]
#include "cipher.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int key_lengths[] = {1, 3, 5, 8, 12};
constexpr int letter_counts[] = {20, 30, 40, 60, 100, 200};

bool is_latin(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The text from a random word's start up to and including its `letters`-th
// Latin letter; with `letters_only`, just those letters.
QString passage(const QString& text, int letters, bool letters_only, std::mt19937& rng)
{
    std::uniform_int_distribution<qsizetype> start_at(0, text.size() - 1);
    for (;;) {
        qsizetype i = start_at(rng);
        while (i < text.size() && !(is_latin(text[i]) && (i == 0 || !text[i - 1].isLetter())))
            ++i;
        QString out;
        int taken = 0;
        for (; i < text.size() && taken < letters; ++i) {
            const bool latin = is_latin(text[i]);
            taken += latin;
            if (latin || !letters_only)
                out += text[i];
        }
        if (taken == letters)
            return out;
    }
}

std::vector<int> random_key(int length, std::mt19937& rng)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<int> key(static_cast<std::size_t>(length));
    for (int& d : key)
        d = digit(rng);
    return key;
}

struct Cell {
    int right = 0;
    int trials = 0;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
}

void table(const QString& text, int trials, int max_key_length, bool letters_only,
           std::vector<double>& times_ms)
{
    std::mt19937 rng(letters_only ? 271828u : 314159u);
    std::printf("| key digits |");
    for (int n : letter_counts)
        std::printf(" %3d letters |", n);
    std::printf("\n|------------|");
    for (std::size_t i = 0; i < std::size(letter_counts); ++i)
        std::printf("-------------|");
    std::printf("\n");
    for (int length : key_lengths) {
        std::printf("| %10d |", length);
        for (int n : letter_counts) {
            Cell cell;
            for (int t = 0; t < trials; ++t) {
                const QString plain = passage(text, n, letters_only, rng);
                const std::vector<int> key = random_key(length, rng);
                const QString enciphered = cipher::shift_by_key(plain, key, cipher::Direction::Forward);
                QElapsedTimer timer;
                timer.start();
                const auto guesses = cipher::guess_keys(enciphered, max_key_length, 3);
                times_ms.push_back(double(timer.nsecsElapsed()) / 1e6);
                ++cell.trials;
                cell.right += !guesses.empty()
                    && cipher::shift_by_key(enciphered, guesses.front(), cipher::Direction::Backward) == plain;
            }
            std::printf(" %9.1f %% |", 100.0 * cell.right / cell.trials);
            std::fflush(stdout);
        }
        std::printf("\n");
    }
}

void big_text(const QString& excerpt, int max_key_length)
{
    QString text;
    while (text.size() < 1024 * 1024)
        text += excerpt;
    text.truncate(1024 * 1024);
    std::mt19937 rng(1618u);
    const std::vector<int> key = random_key(12, rng);
    const QString enciphered = cipher::shift_by_key(text, key, cipher::Direction::Forward);
    std::vector<double> times;
    bool right = true;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        const auto guesses = cipher::guess_keys(enciphered, max_key_length, 3);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        right = right && !guesses.empty()
            && cipher::shift_by_key(enciphered, guesses.front(), cipher::Direction::Backward) == text;
    }
    std::printf("1 Mi characters, 12-digit key: median %.1f ms, slowest %.1f ms of 5; first guess %s\n",
                median(times), *std::max_element(times.begin(), times.end()),
                right ? "right" : "WRONG");
}

} // namespace

int main(int argc, char** argv)
{
    int trials = 500;
    int max_key_length = 12;
    QString path = QStringLiteral(QUINDLE_HELDOUT_TEXT);
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (option == u"--trials")
            trials = value.toInt();
        else if (option == u"--max-key-length")
            max_key_length = value.toInt();
        else if (option == u"--text")
            path = value;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_guess_keys: cannot read the held-out text\n");
        return 1;
    }
    const QString text = QString::fromUtf8(file.readAll());

    // The model is built on first use: keep that out of the times.
    cipher::guess_keys(u"warm up the model once", max_key_length, 1);

    std::vector<double> times_ms;
    std::printf("First guess right, prose with its spaces and punctuation, %d trials a cell, "
                "keys up to %d digits searched:\n\n",
                trials, max_key_length);
    table(text, trials, max_key_length, false, times_ms);
    const double spaced_median = median(times_ms);
    const double spaced_p95 = quantile(times_ms, 0.95);
    const double spaced_max = *std::max_element(times_ms.begin(), times_ms.end());

    std::vector<double> letters_times_ms;
    const int letters_trials = std::max(1, trials / 5);
    std::printf("\nThe same, letters only (no spaces or punctuation), %d trials a cell:\n\n",
                letters_trials);
    table(text, letters_trials, max_key_length, true, letters_times_ms);

    std::printf("\nTime a guess, 20-200 letters, 1-12 digits: median %.2f ms, 95th percentile "
                "%.2f ms, slowest %.2f ms (with spaces); median %.2f ms, slowest %.2f ms "
                "(letters only)\n",
                spaced_median, spaced_p95, spaced_max, median(letters_times_ms),
                *std::max_element(letters_times_ms.begin(), letters_times_ms.end()));
    big_text(text, max_key_length);
    return 0;
}
