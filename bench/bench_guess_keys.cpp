// How often the key finder's first guess is right in each language it knows,
// whether it names the language and says that the text reads, whether it
// says that texts no shift explains do not, and how long it takes.
//
// The prose of each language is held out from the models' texts and is of
// another kind (bench/fixtures/SOURCES.md names each and its licence). Each
// trial takes a passage of a given number of Latin letters from a random
// word's start, enciphers it with a random key of exactly the given number
// of digits (every digit 0-9 alike) and counts a success only when
// deciphering with the first guess gives the passage back whole.
//
// Usage: bench_guess_keys [--trials N] [--max-key-length N] [--language CODE]
#include "cipher.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

namespace {

struct Language {
    const char* code;
    const char* name;
    const char* file;
};

constexpr Language languages[] = {
    {"en", "English", "jargon_file_excerpt.txt"}, {"de", "German", "heldout_de.txt"},
    {"fr", "French", "heldout_fr.txt"},           {"es", "Spanish", "heldout_es.txt"},
    {"it", "Italian", "heldout_it.txt"},          {"nl", "Dutch", "heldout_nl.txt"},
    {"pt", "Portuguese", "heldout_pt.txt"},       {"pl", "Polish", "heldout_pl.txt"},
};

struct Goal {
    int digits;
    int letters;
    double share; // of first guesses right
};

constexpr Goal goals[] = {{3, 20, 0.90}, {5, 30, 0.95}, {5, 40, 0.98},
                          {8, 60, 0.97}, {12, 100, 0.97}, {12, 200, 0.99}};

// Texts that no shift of a language explains, by their number of letters.
constexpr int negative_letters[] = {40, 60, 100, 200};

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

// Every Latin letter replaced by its image under a random permutation of the
// alphabet, case kept.
QString substituted(const QString& text, std::mt19937& rng)
{
    std::vector<int> image(26);
    std::iota(image.begin(), image.end(), 0);
    std::shuffle(image.begin(), image.end(), rng);
    QString out = text;
    for (QChar& c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(u'a' + image[std::size_t(c.unicode() - u'a')]);
        else if (c >= u'A' && c <= u'Z')
            c = QChar(u'A' + image[std::size_t(c.unicode() - u'A')]);
    }
    return out;
}

// Random letters, a to z alike, in words of two to nine letters.
QString random_words(int letters, std::mt19937& rng)
{
    std::uniform_int_distribution<int> letter(0, 25);
    std::uniform_int_distribution<int> word_length(2, 9);
    QString out;
    int left = word_length(rng);
    for (int i = 0; i < letters; ++i) {
        if (left-- == 0) {
            out += u' ';
            left = word_length(rng) - 1;
        }
        out += QChar(u'a' + letter(rng));
    }
    return out;
}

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

double percent(int part, int whole)
{
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

struct Tally {
    int right = 0;
    int trials = 0;
    int named = 0;         // of the right answers from 60 letters
    int named_of = 0;
    int reads = 0;         // of the right answers from 40 letters
    int reads_of = 0;
    int short_cells = 0;
};

// One row: the goal cells of a language.
Tally goal_row(const Language& language, const QString& text, int trials, int max_key_length,
               bool letters_only, std::vector<double>& times_ms)
{
    std::mt19937 rng(letters_only ? 271828u : 314159u);
    Tally tally;
    std::printf("| %-10s |", language.name);
    for (const Goal& goal : goals) {
        int right = 0;
        for (int t = 0; t < trials; ++t) {
            const QString plain = passage(text, goal.letters, letters_only, rng);
            const std::vector<int> key = random_key(goal.digits, rng);
            const QString enciphered = cipher::shift_by_key(plain, key, cipher::Direction::Forward);
            QElapsedTimer timer;
            timer.start();
            const auto guesses = cipher::find_keys(enciphered, max_key_length, 3);
            times_ms.push_back(double(timer.nsecsElapsed()) / 1e6);
            const bool ok = !guesses.empty()
                && cipher::shift_by_key(enciphered, guesses.front().key, cipher::Direction::Backward)
                    == plain;
            right += ok;
            if (ok && goal.letters >= 60) {
                ++tally.named_of;
                tally.named += guesses.front().language == QLatin1String(language.code);
            }
            if (ok && goal.letters >= 40) {
                ++tally.reads_of;
                tally.reads += guesses.front().reads;
            }
        }
        tally.right += right;
        tally.trials += trials;
        const bool met = right >= goal.share * trials;
        tally.short_cells += !met;
        std::printf(" %5.1f %%%s |", percent(right, trials), met ? " " : "*");
        std::fflush(stdout);
    }
    return tally;
}

void print_header()
{
    std::printf("| language   |");
    for (const Goal& goal : goals)
        std::printf(" %2d / %3d  |", goal.digits, goal.letters);
    std::printf(" named (60+) | reads (40+) |\n|------------|");
    for (std::size_t i = 0; i < std::size(goals); ++i)
        std::printf("-----------|");
    std::printf("-------------|-------------|\n");
}

// How often find_keys says that a text reads when no shift of a language
// explains it: random letters in words, and each language's prose under a
// random letter-for-letter substitution.
void negatives(const std::vector<QString>& texts, const std::vector<const Language*>& chosen,
               int trials, int max_key_length)
{
    std::mt19937 rng(141421u);
    std::printf("\nReads said of texts that are no shift of a language (should be 0), "
                "%d trials a cell:\n\n| text                     |",
                trials);
    for (int n : negative_letters)
        std::printf(" %3d letters |", n);
    std::printf("\n|--------------------------|");
    for (std::size_t i = 0; i < std::size(negative_letters); ++i)
        std::printf("-------------|");
    std::printf("\n");
    int said = 0;
    int all = 0;
    const auto row = [&](const char* label, const auto& make) {
        std::printf("| %-24s |", label);
        for (int n : negative_letters) {
            int reads = 0;
            for (int t = 0; t < trials; ++t) {
                const auto guesses = cipher::find_keys(make(n), max_key_length, 1);
                reads += !guesses.empty() && guesses.front().reads;
            }
            said += reads;
            all += trials;
            std::printf(" %9.1f %% |", percent(reads, trials));
            std::fflush(stdout);
        }
        std::printf("\n");
    };
    row("random letters", [&](int n) { return random_words(n, rng); });
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const QString label = QStringLiteral("%1, substituted").arg(QLatin1String(chosen[i]->name));
        row(label.toUtf8().constData(),
            [&](int n) { return substituted(passage(texts[i], n, false, rng), rng); });
    }
    std::printf("\nReads false on %.2f %% of all %d such texts\n", 100.0 - percent(said, all), all);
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
        const auto guesses = cipher::find_keys(enciphered, max_key_length, 3);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        right = right && !guesses.empty()
            && cipher::shift_by_key(enciphered, guesses.front().key, cipher::Direction::Backward)
                == text;
    }
    std::printf("1 Mi characters, 12-digit key: median %.1f ms, slowest %.1f ms of 5; first guess %s\n",
                median(times), *std::max_element(times.begin(), times.end()),
                right ? "right" : "WRONG");
}

} // namespace

int main(int argc, char** argv)
{
    int trials = 300;
    int max_key_length = 12;
    QString only;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (option == u"--trials")
            trials = value.toInt();
        else if (option == u"--max-key-length")
            max_key_length = value.toInt();
        else if (option == u"--language")
            only = value;
    }
    std::vector<QString> texts;
    std::vector<const Language*> chosen;
    for (const Language& language : languages) {
        if (!only.isEmpty() && only != QLatin1String(language.code))
            continue;
        QFile file(QStringLiteral(QUINDLE_BENCH_FIXTURES "/") + QLatin1String(language.file));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "bench_guess_keys: cannot read the held-out %s text\n",
                         language.name);
            return 1;
        }
        texts.push_back(QString::fromUtf8(file.readAll()));
        chosen.push_back(&language);
    }
    if (chosen.empty()) {
        std::fprintf(stderr, "bench_guess_keys: no such language\n");
        return 1;
    }

    // The models are built on first use: keep that out of the times.
    QElapsedTimer warm;
    warm.start();
    cipher::find_keys(u"warm up the models once", max_key_length, 1);
    std::printf("Models built in %.0f ms\n\n", double(warm.nsecsElapsed()) / 1e6);

    std::printf("First guess right, prose with its spaces and punctuation, %d trials a cell, "
                "random keys of exactly that many digits, keys up to %d digits searched "
                "(* below the goal):\n\n",
                trials, max_key_length);
    print_header();
    std::vector<double> times_ms;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const Tally t = goal_row(*chosen[i], texts[i], trials, max_key_length, false, times_ms);
        std::printf("   %5.1f %%  |   %5.1f %%  |\n", percent(t.named, t.named_of),
                    percent(t.reads, t.reads_of));
    }

    std::vector<double> letters_times_ms;
    const int letters_trials = std::max(1, trials / 5);
    std::printf("\nThe same, letters only (no spaces or punctuation), %d trials a cell:\n\n",
                letters_trials);
    print_header();
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const Tally t =
            goal_row(*chosen[i], texts[i], letters_trials, max_key_length, true, letters_times_ms);
        std::printf("   %5.1f %%  |   %5.1f %%  |\n", percent(t.named, t.named_of),
                    percent(t.reads, t.reads_of));
    }

    std::printf("\nTime a guess over the table above: median %.2f ms, 95th percentile %.2f ms, "
                "slowest %.2f ms (with spaces); median %.2f ms, slowest %.2f ms (letters only)\n",
                median(times_ms), quantile(times_ms, 0.95),
                *std::max_element(times_ms.begin(), times_ms.end()), median(letters_times_ms),
                *std::max_element(letters_times_ms.begin(), letters_times_ms.end()));

    negatives(texts, chosen, std::max(1, trials / 3), max_key_length);
    big_text(texts.front(), max_key_length);
    return 0;
}
