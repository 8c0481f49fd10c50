// How often the key finder's first guess is right in each language it knows,
// whether it names the language, whether "reads" tells the truth, which
// language it takes each for, what it says of texts no shift of a language
// it knows explains, and how long it takes.
//
// The prose is held out from the tables' texts (bench/fixtures/SOURCES.md
// names each and its licence): for each language the game dialogue and
// story of widelands_<code>.txt, and for the first eight the older
// heldout_<code>.txt (fortunes, the Debian FAQ, the Jargon File) too.
// Each trial takes a passage of a given number of Latin letters from a
// random word's start and enciphers it with a random key of 1 to 12 digits
// (every length and digit alike). The key is right when deciphering with
// the first guess gives the passage back whole; a near miss is a wrong
// first guess that still gives back three letters in four or more.
//
// Usage: bench_guess_keys [--trials N] [--language CODE] [--quick]
//   --quick: fewer lengths and trials, for tuning
#include "cipher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int longest_key = 12;

bool is_latin(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The text from a random word's start up to and including its `letters`-th
// Latin letter.
QString passage(const QString& text, int letters, std::mt19937& rng)
{
    std::uniform_int_distribution<qsizetype> start_at(0, text.size() - 1);
    for (;;) {
        qsizetype i = start_at(rng);
        while (i < text.size() && !(is_latin(text[i]) && (i == 0 || !text[i - 1].isLetter())))
            ++i;
        QString out;
        int taken = 0;
        for (; i < text.size() && taken < letters; ++i) {
            taken += is_latin(text[i]);
            out += text[i];
        }
        if (taken == letters)
            return out;
    }
}

std::vector<int> random_key(std::mt19937& rng)
{
    std::uniform_int_distribution<int> length(1, longest_key);
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<int> key(static_cast<std::size_t>(length(rng)));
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

double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
}

double percent(long part, long whole)
{
    return whole > 0 ? 100.0 * double(part) / double(whole) : 0.0;
}

// The share of Latin letters two texts of the same shape agree in.
double agreement(const QString& a, const QString& b)
{
    long same = 0;
    long all = 0;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (is_latin(a[i])) {
            ++all;
            same += a[i] == b[i];
        }
    }
    return all ? double(same) / double(all) : 0;
}

struct Cell {
    long trials = 0;
    long right = 0;       // the key
    long named = 0;       // the language
    long reads_right = 0; // "reads" on right keys
    long wrong = 0;
    long reads_wrong = 0;
    long near = 0; // near misses, among the wrong
    long reads_near = 0;

    void add(const Cell& o)
    {
        trials += o.trials;
        right += o.right;
        named += o.named;
        reads_right += o.reads_right;
        wrong += o.wrong;
        reads_wrong += o.reads_wrong;
        near += o.near;
        reads_near += o.reads_near;
    }
};

struct Fixture {
    QString code;
    QString kind;
    QString text;
};

QString read_fixture(const QString& name)
{
    QFile file(QStringLiteral(QUINDLE_BENCH_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The older fixtures of the first eight languages.
const std::map<QString, QString> older_fixtures = {
    {QStringLiteral("en"), QStringLiteral("jargon_file_excerpt.txt")},
    {QStringLiteral("de"), QStringLiteral("heldout_de.txt")},
    {QStringLiteral("fr"), QStringLiteral("heldout_fr.txt")},
    {QStringLiteral("es"), QStringLiteral("heldout_es.txt")},
    {QStringLiteral("it"), QStringLiteral("heldout_it.txt")},
    {QStringLiteral("nl"), QStringLiteral("heldout_nl.txt")},
    {QStringLiteral("pt"), QStringLiteral("heldout_pt.txt")},
    {QStringLiteral("pl"), QStringLiteral("heldout_pl.txt")},
};

} // namespace

int main(int argc, char** argv)
{
    int trials = 200;
    bool quick = false;
    QString only;
    for (int i = 1; i < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == u"--quick")
            quick = true;
        else if (option == u"--trials" && i + 1 < argc)
            trials = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (option == u"--language" && i + 1 < argc)
            only = QString::fromLocal8Bit(argv[++i]);
    }
    if (quick)
        trials = std::min(trials, 60);
    const std::vector<int> lengths = quick ? std::vector<int>{40, 80} : std::vector<int>{40, 80, 150, 300};

    const std::vector<QString> known = cipher::known_languages();
    std::vector<Fixture> fixtures;
    std::vector<Fixture> unknown;
    const QStringList names = QDir(QStringLiteral(QUINDLE_BENCH_FIXTURES))
                                  .entryList({QStringLiteral("widelands_*.txt")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString code = name.mid(10, name.size() - 14);
        const bool is_known = std::find(known.begin(), known.end(), code) != known.end();
        if (!only.isEmpty() && only != code)
            continue;
        (is_known ? fixtures : unknown).push_back({code, QStringLiteral("dialogue"), read_fixture(name)});
        if (const auto older = older_fixtures.find(code); is_known && older != older_fixtures.end())
            fixtures.push_back({code, QStringLiteral("other"), read_fixture(older->second)});
    }
    std::stable_sort(fixtures.begin(), fixtures.end(), [&](const Fixture& a, const Fixture& b) {
        return std::find(known.begin(), known.end(), a.code) < std::find(known.begin(), known.end(), b.code);
    });

    // The tables are read on first use: keep that out of the times.
    QElapsedTimer warm;
    warm.start();
    cipher::find_keys(u"warm up the tables once", longest_key, 1);
    std::printf("Tables read in %.1f ms; %zu languages\n\n", double(warm.nsecsElapsed()) / 1e6,
                known.size());

    std::printf("First guess, %d trials a cell, keys of 1 to %d digits: key right / language "
                "named / reads on right keys / reads on wrong ones (and on near misses)\n\n",
                trials, longest_key);
    std::printf("| language | text     |");
    for (int n : lengths)
        std::printf(" %4d letters: key, named, reads R / W (near)   |", n);
    std::printf("\n|---|---|");
    for (std::size_t i = 0; i < lengths.size(); ++i)
        std::printf("---|");
    std::printf("\n");

    std::map<int, Cell> totals;
    std::map<int, std::vector<double>> times;
    // confusion[true][named], from 80 letters.
    std::map<QString, std::map<QString, long>> confusion;
    std::mt19937 rng(314159u);
    for (const Fixture& fixture : fixtures) {
        std::printf("| %-8s | %-8s |", qPrintable(fixture.code), qPrintable(fixture.kind));
        for (int n : lengths) {
            Cell cell;
            for (int t = 0; t < trials; ++t) {
                const QString plain = passage(fixture.text, n, rng);
                const std::vector<int> key = random_key(rng);
                const QString enciphered = cipher::shift_by_key(plain, key, cipher::Direction::Forward);
                QElapsedTimer timer;
                timer.start();
                const auto guesses = cipher::find_keys(enciphered, longest_key, 3);
                times[n].push_back(double(timer.nsecsElapsed()) / 1e6);
                ++cell.trials;
                if (guesses.empty())
                    continue;
                const cipher::KeyGuess& first = guesses.front();
                const QString deciphered =
                    cipher::shift_by_key(enciphered, first.key, cipher::Direction::Backward);
                const bool right = deciphered == plain;
                cell.named += first.language == fixture.code;
                if (n >= 80)
                    ++confusion[fixture.code][first.language];
                if (right) {
                    ++cell.right;
                    cell.reads_right += first.reads;
                } else {
                    ++cell.wrong;
                    cell.reads_wrong += first.reads;
                    if (agreement(deciphered, plain) >= 0.75) {
                        ++cell.near;
                        cell.reads_near += first.reads;
                    }
                }
            }
            totals[n].add(cell);
            std::printf(" %5.1f %5.1f %5.1f / %4.1f (%4.1f) |", percent(cell.right, cell.trials),
                        percent(cell.named, cell.trials), percent(cell.reads_right, cell.right),
                        percent(cell.reads_wrong, cell.wrong), percent(cell.reads_near, cell.near));
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    std::printf("| all      |          |");
    for (int n : lengths) {
        const Cell& c = totals[n];
        std::printf(" %5.1f %5.1f %5.1f / %4.1f (%4.1f) |", percent(c.right, c.trials),
                    percent(c.named, c.trials), percent(c.reads_right, c.right),
                    percent(c.reads_wrong, c.wrong), percent(c.reads_near, c.near));
    }
    std::printf("\n\nTrials a column: %ld; wrong first guesses a column:", totals[lengths.front()].trials);
    for (int n : lengths)
        std::printf(" %ld (%ld near misses)", totals[n].wrong, totals[n].near);
    std::printf("\n");

    std::printf("\nLanguage named (columns) for each language's texts (rows), from 80 letters, %% of "
                "the row:\n\n|    |");
    for (const QString& code : known)
        std::printf(" %-4s|", qPrintable(code));
    std::printf("\n");
    for (const QString& row : known) {
        if (!confusion.count(row))
            continue;
        long all = 0;
        for (const auto& [_, n] : confusion[row])
            all += n;
        std::printf("| %-2s |", qPrintable(row));
        for (const QString& column : known) {
            const long n = confusion[row][column];
            if (n == 0)
                std::printf("     |");
            else
                std::printf(" %4.0f|", percent(n, all));
        }
        std::printf("\n");
    }

    std::printf("\nTime a guess (in this process, tables read):");
    for (int n : lengths)
        std::printf(" %d letters median %.2f ms, 95th %.2f ms;", n, quantile(times[n], 0.5),
                    quantile(times[n], 0.95));
    std::printf("\n");

    // Texts no shift of a known language explains: "reads" should be false,
    // and the language named is of no weight.
    std::printf("\n\"Reads\" said of texts that are no shift of a language it knows (should be "
                "0), %d trials a cell:\n\n| text | ", trials);
    for (int n : lengths)
        std::printf(" %d |", n);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < lengths.size(); ++i)
        std::printf("---|");
    std::printf("\n");
    std::mt19937 negative_rng(141421u);
    const auto row = [&](const QString& label, const auto& make) {
        std::printf("| %s |", qPrintable(label));
        for (int n : lengths) {
            int reads = 0;
            std::map<QString, int> taken_for;
            for (int t = 0; t < trials; ++t) {
                const QString text = cipher::shift_by_key(make(n), random_key(negative_rng),
                                                          cipher::Direction::Forward);
                const auto guesses = cipher::find_keys(text, longest_key, 1);
                if (!guesses.empty() && guesses.front().reads) {
                    ++reads;
                    ++taken_for[guesses.front().language];
                }
            }
            QString most;
            for (const auto& [code, k] : taken_for) {
                if (most.isEmpty() || k > taken_for[most])
                    most = code;
            }
            std::printf(" %5.1f %%%s |", percent(reads, trials),
                        most.isEmpty() ? "" : qPrintable(u" (mostly "_qs + most + u')'));
            std::fflush(stdout);
        }
        std::printf("\n");
    };
    row(QStringLiteral("random letters"), [&](int n) { return random_words(n, negative_rng); });
    for (const Fixture& fixture : fixtures) {
        if (fixture.kind == u"dialogue")
            row(fixture.code + u", substituted"_qs,
                [&](int n) { return substituted(passage(fixture.text, n, negative_rng), negative_rng); });
    }
    for (const Fixture& fixture : unknown)
        row(fixture.code + u" (unknown)"_qs, [&](int n) { return passage(fixture.text, n, negative_rng); });

    // A whole big text: only its beginning is read.
    if (!fixtures.empty()) {
        QString text;
        while (text.size() < 1024 * 1024)
            text += fixtures.front().text;
        text.truncate(1024 * 1024);
        const std::vector<int> key = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5};
        const QString enciphered = cipher::shift_by_key(text, key, cipher::Direction::Forward);
        std::vector<double> big;
        bool right = true;
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer timer;
            timer.start();
            const auto guesses = cipher::find_keys(enciphered, longest_key, 3);
            big.push_back(double(timer.nsecsElapsed()) / 1e6);
            right = right && !guesses.empty() && guesses.front().key == key;
        }
        std::printf("\n1 Mi characters, 12-digit key: median %.1f ms of 5; first guess %s\n",
                    quantile(big, 0.5), right ? "right" : "WRONG");
    }
    std::printf("\nThe whole process, its memory and time: bench/bench_find_key.sh\n");
    return 0;
}
