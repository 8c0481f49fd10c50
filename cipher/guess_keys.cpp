#include "cipher.h"

#include "fan_out.h"
#include "language_models.h"

#include <QChar>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <exception>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace cipher {

namespace {

using detail::model_boundary;
using detail::LanguageModel;
using detail::model_score_scale;
using detail::model_symbols;

// The text is walked once at most, up to its first letters.
constexpr int sample_letters = guess_keys_letters_read;

// Every key digit costs ln 10 nats to state, so a longer key must explain
// the text that much better to win: without it the longest key would always
// fit best. The model is surer of itself than real text bears out (a word
// it never saw is all but impossible to it), so the cost is taken four and
// a half times over: on prose that is neither the model's nor the
// benchmark's, three and a half to five times do about as well, less lets
// longer keys win on short texts, more shorter ones.
constexpr double digit_cost = 4.5 * 2.302585092994046 * model_score_scale;

// Searching every key of a period is exact; it is done for short keys of
// short texts, while it takes no more than this many table look-ups. With
// many letters a digit, climbing finds the best key anyway.
constexpr long long exhaustive_budget = 1'000'000;
constexpr int exhaustive_letters_per_digit = 12;

// With fewer letters a digit than this, the best local keys climb again
// changing neighbouring digits in pairs.
constexpr int pair_letters_per_digit = 12;

// A key length whose climbs stay this far below the best key so far, cost
// counted, is given up: 30 nats is more than further starts gain.
constexpr long long hopeless_margin = 30 * model_score_scale;

// The quick search's starts a key length; and how many languages, the
// best of the quick search, are searched in whole.
constexpr int quick_starts = 3;
constexpr std::size_t searched_languages = 5;

// How many of the best keys are mended before answering.
constexpr std::size_t repaired_keys = 4;

// What "reads" allows: see reads_as. Measured on the benchmark's texts:
// wider margins let more texts of languages it does not know read, and
// narrower ones fewer right keys of short texts or of prose unlike the
// tables' own.
constexpr double read_digit_charge = 3.0;
constexpr double read_margin = 1.2;
constexpr double read_short_margin = 3.0;
// A text reads as a language only if it reads better in it than in any
// other by at least this share of the margin the language's own held-out
// prose shows over its nearest rival, less a slack for short texts: a
// language no table knows (Galician, Catalan) reads nearly as well in two
// of them (Portuguese and Spanish), Danish still far better in Danish than
// in Norwegian. No more than half a nat a window is asked, though: that is
// already twice what such a language shows, and the lead of a language far
// from every other (Turkish, Hungarian) varies by more than that from one
// short text to the next. The slack is about two standard errors of the
// lead (a window's lead varies by some 2 nats): less tells Galician from
// Portuguese more often, but also leaves more short Danish or Slovak texts
// unsure. Tuned on the program messages the margins are measured on.
constexpr double rival_share = 0.5;
constexpr double rival_cap = 0.5;
constexpr double rival_slack = 4.0;
// The lead counts for less by this share of what a window costs beyond the
// language's own held-out prose: a language no table knows costs more in
// every table, the two it reads nearly as well in too, while a known one's
// own prose costs about what its held-out prose does. A quarter is the most
// that still lets 98.5 % of right keys of 80 letters of the program
// messages read (those lost are of many languages, Slovak, Croatian and
// Slovenian most); it keeps more than half of the Catalan messages of 150
// letters that read from reading, and about half of the Galician. Only
// text with word breaks is weighed so: a short text without them costs a
// good deal more than its language's held-out prose even when it is that
// language's (a nat a window for a few sentences of Slovak), and none was
// tuned on.
constexpr double rival_excess_share = 0.25;
// A right digit beats its best rival by 40 nats on a median text of 40
// letters and 12 digits and by 5 or more in 49 texts of 50; a wrong digit
// that mending left in place wins, if at all, by a nat or two.
constexpr double least_digit_margin = 4.0;

// How a text deciphered by a key fares in a language: its cost a window, in
// nats, and how much better the least sure digit's windows read under it
// than under its best rival digit, the others kept.
struct Reading {
    double per_window = 0;
    double least_margin = std::numeric_limits<double>::infinity();
};

// Whether a text deciphered by a key reads as the language: its cost a
// window is within reach of what the language's own prose costs, so that
// random letters, or a language the tables do not know, do not; and every
// key digit is told by its own letters, so that a near miss (a digit the
// model all but cannot tell from a rival, its letters garbled) does not.
// A short text's cost varies more, and a key with many digits for few
// windows fits letters that are no language better than one with few: the
// margin and the digits' charge keep out all but a few in a thousand texts
// of random letters or of letters substituted at random.
bool reads_as(const Reading& reading, std::size_t windows, std::size_t key_digits,
              double language_cost)
{
    const double w = double(std::max<std::size_t>(windows, 1));
    return reading.per_window + read_digit_charge * double(key_digits) / w
               <= language_cost + read_margin + read_short_margin / std::sqrt(w)
        && reading.least_margin >= least_digit_margin;
}

// Whether the text deciphered by the key reads enough better in the
// language than in the best other one: `margin` is that difference a
// window, `excess` how much more a window costs in the language than its
// own held-out prose does, and `typical` the language's own prose's margin
// (see rival_share and rival_excess_share).
bool beats_rivals(double margin, double excess, std::size_t windows, double typical)
{
    const double w = double(std::max<std::size_t>(windows, 1));
    return margin - rival_excess_share * std::max(excess, 0.0)
        >= std::min(rival_share * typical, rival_cap) - rival_slack / std::sqrt(w);
}

// The Latin letters of a text as the model sees them: each letter's value
// 0..25 and its turn of the key, with a boundary wherever anything stands
// between two of them but a letter with a mark, which stands as its base
// letter and takes no turn here (it does not move).
struct Letters {
    std::vector<std::uint8_t> symbols; // 0..25, or the boundary
    std::vector<long long> turns;      // the key turn of each symbol; -1 for one that does not move
    long long total_turns = 0;         // turns seen, Latin or not
    int latin = 0;
    // The letters outside a to z among them, lower case: the cipher leaves
    // them be, so they tell the language whatever the key.
    std::vector<char32_t> others;
};

// The letter a to z that `c` is with marks added (é, ä, ł), or 0: as
// tools/make_quadgrams.py reads letters when it counts.
char32_t base_letter(char32_t c)
{
    // Letters with a stroke or without a dot have no decomposition.
    switch (c) {
    case 0x141: return U'L'; // Ł
    case 0x142: return U'l';
    case 0xD8: return U'O';  // Ø
    case 0xF8: return U'o';
    case 0x110: return U'D'; // Đ
    case 0x111: return U'd';
    case 0x131: return U'i'; // ı
    default: break;
    }
    char32_t base = c;
    while (QChar::decompositionTag(base) == QChar::Canonical) {
        const QString parts = QChar::decomposition(base);
        if (parts.isEmpty())
            break;
        base = parts.at(0).isHighSurrogate() && parts.size() > 1
            ? QChar::surrogateToUcs4(parts.at(0), parts.at(1))
            : parts.at(0).unicode();
    }
    return base != c && is_latin_letter(base) ? base : 0;
}

Letters read_letters(QStringView text)
{
    Letters letters;
    letters.symbols.assign(3, model_boundary);
    letters.turns.assign(3, -1);
    bool gap = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n && letters.latin < sample_letters;) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            i += 2;
        } else {
            ++i;
        }
        if (is_latin_letter(c)) {
            if (gap && letters.symbols.back() != model_boundary) {
                letters.symbols.push_back(model_boundary);
                letters.turns.push_back(-1);
            }
            gap = false;
            letters.symbols.push_back(std::uint8_t((c | 0x20) - U'a'));
            letters.turns.push_back(letters.total_turns++);
            ++letters.latin;
        } else if (c >= 0x80 && QChar::isLetter(c)) {
            ++letters.total_turns;
            letters.others.push_back(QChar::toLower(c));
            // A to z with a mark stays in its word as its base letter, known
            // whatever the key: it takes a turn but does not move.
            if (const char32_t base = base_letter(c)) {
                if (gap && letters.symbols.back() != model_boundary) {
                    letters.symbols.push_back(model_boundary);
                    letters.turns.push_back(-1);
                }
                gap = false;
                letters.symbols.push_back(std::uint8_t((base | 0x20) - U'a'));
                letters.turns.push_back(-1);
            } else {
                gap = true;
            }
        } else {
            gap = true;
        }
    }
    if (letters.symbols.back() != model_boundary) {
        letters.symbols.push_back(model_boundary);
        letters.turns.push_back(-1);
    }
    return letters;
}

// Whether the text's word breaks look like a language's: not when there are
// none, nor when the letters stand in groups of one length (as ciphertexts
// are often written), nor when the "words" are far too long for words.
bool has_word_breaks(const Letters& letters)
{
    std::vector<int> lengths;
    int run = 0;
    for (std::size_t i = 3; i < letters.symbols.size(); ++i) {
        if (letters.symbols[i] == model_boundary) {
            lengths.push_back(run);
            run = 0;
        } else {
            ++run;
        }
    }
    if (lengths.size() < 2)
        return false;
    if (letters.latin > 12 * int(lengths.size()))
        return false;
    const int group = lengths.front();
    const bool grouped = lengths.size() >= 3 && group >= 4
        && std::all_of(lengths.begin(), lengths.end() - 1, [&](int l) { return l == group; })
        && lengths.back() <= group;
    return !grouped;
}

// What a symbol deciphers to under a key digit: a letter moves back, a
// boundary stays.
struct Deciphering {
    std::uint8_t plain[model_symbols][10];
    constexpr Deciphering() : plain{}
    {
        for (int s = 0; s < model_symbols; ++s) {
            for (int d = 0; d < 10; ++d)
                plain[s][d] = std::uint8_t(s == model_boundary ? s : (s - d + 26) % 26);
        }
    }
};
constexpr Deciphering deciphering;

// A symbol's part of a window's table index, deciphered under each digit,
// at each of the window's four places.
struct Shifted {
    int index[4][model_symbols][10];
    constexpr Shifted() : index{}
    {
        int weight = 1;
        for (int i = 3; i >= 0; --i) {
            for (int s = 0; s < model_symbols; ++s) {
                for (int d = 0; d < 10; ++d)
                    index[i][s][d] = deciphering.plain[s][d] * weight;
            }
            weight *= model_symbols;
        }
    }
};
constexpr Shifted shifted;

// One key length's search: the score of the whole text under a key, and
// of the windows one key digit touches, so that a digit can be changed and
// judged cheaply. A key here has one more digit than the period, always 0:
// the boundaries' own.
class PeriodSearch {
public:
    PeriodSearch(const Letters& letters, int period)
        : symbols_(letters.symbols), period_(period), positions_(letters.symbols.size()),
          touching_(std::size_t(period))
    {
        const std::size_t m = symbols_.size();
        for (std::size_t j = 0; j < m; ++j)
            positions_[j] = letters.turns[j] >= 0 ? int(letters.turns[j] % period) : period;
        // Window j scores symbol j after the three before it.
        completed_at_.resize(std::size_t(period));
        for (std::size_t j = first_window; j < m; ++j) {
            int last = 0;
            for (std::size_t back = 0; back < 4; ++back) {
                const int p = positions_[j - back];
                if (p == period)
                    continue;
                auto& list = touching_[std::size_t(p)];
                if (list.empty() || list.back().window != j)
                    list.push_back({std::uint32_t(j), 0});
                list.back().mask |= std::uint8_t(1 << (3 - back));
                last = std::max(last, p);
            }
            // A window no digit touches scores the same under every key:
            // it goes with the first digit's, all ten alike.
            std::uint8_t at_last = 0;
            for (std::size_t back = 0; back < 4; ++back) {
                if (positions_[j - back] == last)
                    at_last |= std::uint8_t(1 << (3 - back));
            }
            completed_at_[std::size_t(last)].push_back({std::uint32_t(j), at_last});
        }
    }

    // Every key, digit by digit from the first: a window is scored once
    // the digits it uses are set, so the sums of the first digits are
    // shared by all the keys that start with them.
    template <typename Offer>
    void every_key(Offer&& offer) const
    {
        std::vector<int> key = zero_key();
        every_key_from(key, 0, 0, offer);
    }

    // The language the scores are taken in, until the next call.
    void use(const LanguageModel& model, bool spaced)
    {
        table_ = spaced ? model.spaced : model.continuous;
        letter_scores_ = model.letters;
    }

    int period() const { return period_; }
    bool touched(int position) const { return !touching_[std::size_t(position)].empty(); }
    std::size_t windows() const { return symbols_.size() - first_window; }
    std::vector<int> zero_key() const { return std::vector<int>(std::size_t(period_) + 1, 0); }

    // The text's cost under a key, and its least sure digit's margin: see
    // Reading.
    Reading reading(const std::vector<int>& key) const
    {
        Reading reading;
        reading.per_window =
            double(-score(key)) / model_score_scale / double(std::max<std::size_t>(windows(), 1));
        for (int p = 0; p < period_; ++p) {
            if (touching_[std::size_t(p)].empty())
                continue;
            long long scores[10];
            digit_scores(key, p, scores);
            const int chosen = key[std::size_t(p)];
            long long rival = std::numeric_limits<long long>::min();
            for (int d = 0; d < 10; ++d) {
                if (d != chosen)
                    rival = std::max(rival, scores[d]);
            }
            reading.least_margin =
                std::min(reading.least_margin, double(scores[chosen] - rival) / model_score_scale);
        }
        return reading;
    }

    long long score(const std::vector<int>& key) const
    {
        long long total = 0;
        for (std::size_t j = first_window; j < symbols_.size(); ++j)
            total += window(key, j);
        return total;
    }

    // Each digit the one that makes its own letters most like English
    // letters, one at a time: a start for climbing.
    std::vector<int> letter_key() const
    {
        std::vector<long long> scores(std::size_t(period_) * 10, 0);
        for (std::size_t j = first_window; j < symbols_.size(); ++j) {
            const int p = positions_[j];
            if (p == period_)
                continue;
            for (int d = 0; d < 10; ++d)
                scores[std::size_t(p) * 10 + std::size_t(d)] +=
                    letter_scores_[deciphering.plain[symbols_[j]][d]];
        }
        std::vector<int> key = zero_key();
        for (int p = 0; p < period_; ++p) {
            const auto* row = &scores[std::size_t(p) * 10];
            key[std::size_t(p)] = int(std::max_element(row, row + 10) - row);
        }
        return key;
    }

    // The score of the windows `position` touches under each of its ten
    // digits, the others as in `key`: one pass over the windows, each
    // window's other symbols read once.
    void digit_scores(const std::vector<int>& key, int position, long long (&scores)[10]) const
    {
        scores_of(key, touching_[std::size_t(position)], scores);
    }

    // Sets key[position] to the digit that scores best, the others fixed;
    // returns whether it changed.
    bool improve(std::vector<int>& key, int position) const
    {
        if (touching_[std::size_t(position)].empty())
            return false;
        long long scores[10];
        digit_scores(key, position, scores);
        int& digit = key[std::size_t(position)];
        const int was = digit;
        int best_digit = was;
        for (int d = 0; d < 10; ++d) {
            if (scores[d] > scores[best_digit])
                best_digit = d;
        }
        digit = best_digit;
        return best_digit != was;
    }

    // Changes two neighbouring digits together where that scores better:
    // one digit at a time cannot leave some wrong keys.
    bool improve_pair(std::vector<int>& key, int position) const
    {
        const int next = (position + 1) % period_;
        if (next == position)
            return false;
        const auto& a = touching_[std::size_t(position)];
        const auto& b = touching_[std::size_t(next)];
        if (a.empty() && b.empty())
            return false;
        // A window of both is in both lists: count it once, with both
        // digits' symbols free.
        long long scores[10][10] = {};
        const auto add = [&](std::uint32_t window, std::uint8_t mask_a, std::uint8_t mask_b) {
            const int base = fixed_part(key, window, unsigned(mask_a | mask_b));
            int offset_a[10];
            int offset_b[10];
            offsets({window, mask_a}, offset_a);
            offsets({window, mask_b}, offset_b);
            for (int da = 0; da < 10; ++da) {
                const int index_a = base + offset_a[da];
                for (int db = 0; db < 10; ++db)
                    scores[da][db] -= table_[index_a + offset_b[db]];
            }
        };
        std::size_t i = 0;
        std::size_t k = 0;
        while (i < a.size() || k < b.size()) {
            if (k == b.size() || (i < a.size() && a[i].window < b[k].window)) {
                add(a[i].window, a[i].mask, 0);
                ++i;
            } else if (i == a.size() || b[k].window < a[i].window) {
                add(b[k].window, 0, b[k].mask);
                ++k;
            } else {
                add(a[i].window, a[i].mask, b[k].mask);
                ++i;
                ++k;
            }
        }
        int& first = key[std::size_t(position)];
        int& second = key[std::size_t(next)];
        const int was_first = first;
        const int was_second = second;
        int best_first = was_first;
        int best_second = was_second;
        for (int da = 0; da < 10; ++da) {
            for (int db = 0; db < 10; ++db) {
                if (scores[da][db] > scores[best_first][best_second]) {
                    best_first = da;
                    best_second = db;
                }
            }
        }
        first = best_first;
        second = best_second;
        return best_first != was_first || best_second != was_second;
    }

private:
    template <typename Offer>
    void every_key_from(std::vector<int>& key, int position, long long so_far, Offer& offer) const
    {
        long long scores[10];
        scores_of(key, completed_at_[std::size_t(position)], scores);
        for (int d = 0; d < 10; ++d) {
            key[std::size_t(position)] = d;
            const long long s = so_far + scores[d];
            if (position + 1 == period_)
                offer(key, s);
            else
                every_key_from(key, position + 1, s, offer);
        }
        key[std::size_t(position)] = 0;
    }

    // Three boundaries open the text, so every window has four symbols.
    static constexpr std::size_t first_window = 3;
    static constexpr int weights[4] = {model_symbols * model_symbols * model_symbols,
                                       model_symbols * model_symbols, model_symbols, 1};

    // A window a key digit touches, and which of its four symbols take
    // that digit (bit i for the i-th).
    struct Touch {
        std::uint32_t window;
        std::uint8_t mask;
    };

    // The masked symbols' part of a window's table index under each digit.
    void offsets(const Touch& t, int (&offset)[10]) const
    {
        const std::uint8_t* s = &symbols_[t.window - 3];
        std::fill(std::begin(offset), std::end(offset), 0);
        for (int i = 0; i < 4; ++i) {
            if (t.mask & (1 << i)) {
                const int* row = shifted.index[i][s[i]];
                for (int d = 0; d < 10; ++d)
                    offset[d] += row[d];
            }
        }
    }

    // The score of the windows of `list` under each of ten digits for the
    // symbols each window's mask marks, the others as in `key`.
    void scores_of(const std::vector<int>& key, const std::vector<Touch>& list,
                   long long (&scores)[10]) const
    {
        std::fill(std::begin(scores), std::end(scores), 0LL);
        for (const Touch& t : list) {
            const int base = fixed_part(key, t.window, t.mask);
            int offset[10];
            offsets(t, offset);
            for (int d = 0; d < 10; ++d)
                scores[d] -= table_[base + offset[d]];
        }
    }

    // A window's table index from the symbols outside `mask`.
    int fixed_part(const std::vector<int>& key, std::size_t window, unsigned mask) const
    {
        const std::uint8_t* s = &symbols_[window - 3];
        const int* p = &positions_[window - 3];
        int index = 0;
        for (int i = 0; i < 4; ++i) {
            if (!(mask & (1u << i)))
                index += deciphering.plain[s[i]][key[std::size_t(p[i])]] * weights[i];
        }
        return index;
    }

    long long window(const std::vector<int>& key, std::size_t j) const
    {
        const std::uint8_t* s = &symbols_[j - 3];
        const int* p = &positions_[j - 3];
        const auto plain = [&](int i) {
            return int(deciphering.plain[s[i]][key[std::size_t(p[i])]]);
        };
        const int index =
            ((plain(0) * model_symbols + plain(1)) * model_symbols + plain(2)) * model_symbols
            + plain(3);
        return -int(table_[index]);
    }

    const std::vector<std::uint8_t>& symbols_;
    const std::uint8_t* table_ = nullptr;
    const std::int16_t* letter_scores_ = nullptr;
    int period_;
    std::vector<int> positions_;
    std::vector<std::vector<Touch>> touching_;
    std::vector<std::vector<Touch>> completed_at_;
};

struct Found {
    std::vector<int> key;
    long long score;
};

// Keeps the best few distinct keys of one search.
class Shortlist {
public:
    explicit Shortlist(std::size_t size) : size_(size) {}

    void offer(const std::vector<int>& key, long long score)
    {
        for (const Found& f : found_) {
            if (f.key == key)
                return;
        }
        if (found_.size() == size_ && score <= found_.back().score)
            return;
        found_.push_back({key, score});
        std::stable_sort(found_.begin(), found_.end(),
                         [](const Found& a, const Found& b) { return a.score > b.score; });
        if (found_.size() > size_)
            found_.pop_back();
    }

    // Whether a key of this score could get onto the list.
    bool takes(long long score) const { return found_.size() < size_ || score > found_.back().score; }

    const std::vector<Found>& found() const { return found_; }

private:
    std::size_t size_;
    std::vector<Found> found_;
};

void search_every_key(const PeriodSearch& search, Shortlist& shortlist)
{
    search.every_key([&](const std::vector<int>& key, long long score) {
        if (shortlist.takes(score))
            shortlist.offer(key, score);
    });
}

// Changes one digit at a time, and with `pairs` two neighbours together,
// while that scores better.
void climb(const PeriodSearch& search, std::vector<int>& key, bool pairs)
{
    const int period = search.period();
    for (;;) {
        bool changed = false;
        for (int p = 0; p < period; ++p)
            changed |= search.improve(key, p);
        if (changed)
            continue;
        if (!pairs)
            return;
        for (int p = 0; p < period; ++p)
            changed |= search.improve_pair(key, p);
        if (!changed)
            return;
    }
}

// Hill-climbing from many starts: the climb's end is a local best, and the
// search stops once the best of them has been reached twice, or once a few
// starts have all stayed below `hopeless` (a key length that cannot win:
// more starts would not lift it far enough). The best few then climb again,
// changing neighbouring digits in pairs.
void search_by_climbing(const PeriodSearch& search, int latin, long long hopeless, bool quick,
                        Shortlist& shortlist)
{
    const int period = search.period();
    std::mt19937 rng(20240613u + unsigned(period));
    std::uniform_int_distribution<int> digit(0, 9);
    // Fewer letters a digit: more local bests, more starts needed.
    const int letters_per_digit = std::max(1, latin / period);
    constexpr int min_starts = 4;
    const int starts = quick ? quick_starts
                             : std::clamp(10 * period * period / letters_per_digit, min_starts, 40);
    Shortlist climbed(3);
    long long best = 0;
    int hits = 0;
    for (int start = 0; start < starts && hits < 2; ++start) {
        std::vector<int> key = search.zero_key();
        if (start == 0) {
            key = search.letter_key();
        } else {
            for (int p = 0; p < period; ++p)
                key[std::size_t(p)] = digit(rng);
        }
        climb(search, key, false);
        const long long s = search.score(key);
        if (start == 0 || s > best) {
            best = s;
            hits = 1;
        } else if (s == best) {
            ++hits;
        }
        climbed.offer(key, s);
        if (start + 1 >= min_starts && best < hopeless)
            break;
    }
    for (Found f : climbed.found()) {
        shortlist.offer(f.key, f.score);
        if (quick || letters_per_digit >= pair_letters_per_digit || best < hopeless)
            continue;
        climb(search, f.key, true);
        shortlist.offer(f.key, search.score(f.key));
    }
}

// The key in its shortest form: the shortest prefix that, repeated, gives it.
std::vector<int> shortest_form(const std::vector<int>& key)
{
    const std::size_t n = key.size();
    for (std::size_t p = 1; p < n; ++p) {
        if (n % p != 0)
            continue;
        bool repeats = true;
        for (std::size_t i = p; i < n && repeats; ++i)
            repeats = key[i] == key[i - p];
        if (repeats)
            return {key.begin(), key.begin() + std::ptrdiff_t(p)};
    }
    return key;
}

// Every key length up to `longest` in one language: each key found, in
// shortest form, with the best score it was found with. A quick search,
// to tell which languages are worth the whole one, tries every key of one
// or two digits only and climbs from a few starts, one digit at a time.
std::map<std::vector<int>, long long> search_language(const Letters& letters,
                                                     const LanguageModel& model, bool spaced,
                                                     int longest, bool quick)
{
    std::map<std::vector<int>, long long> found;
    // The best score so far, less its key's cost.
    long long best_so_far = std::numeric_limits<long long>::min() / 2;
    for (int period = 1; period <= longest; ++period) {
        PeriodSearch search(letters, period);
        search.use(model, spaced);
        Shortlist shortlist(4);
        const double every_key = std::pow(10.0, period) * double(search.windows());
        if (period <= 2
            || (!quick && every_key <= double(exhaustive_budget)
                && letters.latin / period < exhaustive_letters_per_digit))
            search_every_key(search, shortlist);
        else
            search_by_climbing(search, letters.latin,
                               best_so_far + std::llround(digit_cost * period) - hopeless_margin,
                               quick, shortlist);
        for (Found f : shortlist.found()) {
            // Digits that no Latin letter uses are free: 0 says so.
            f.key.pop_back();
            for (int p = 0; p < period; ++p) {
                if (!search.touched(p))
                    f.key[std::size_t(p)] = 0;
            }
            const std::vector<int> key = shortest_form(f.key);
            best_so_far = std::max(best_so_far,
                                   f.score - std::llround(digit_cost * double(key.size())));
            auto [it, inserted] = found.try_emplace(key, f.score);
            if (!inserted)
                it->second = std::max(it->second, f.score);
        }
    }
    return found;
}

// The Latin letters of the text deciphered by a key, in order.
std::vector<std::uint8_t> deciphered(const Letters& letters, const std::vector<int>& key)
{
    std::vector<std::uint8_t> plain;
    for (std::size_t j = 0; j < letters.symbols.size(); ++j) {
        if (letters.turns[j] >= 0)
            plain.push_back(deciphering.plain[letters.symbols[j]]
                                             [key[std::size_t(letters.turns[j]) % key.size()]]);
    }
    return plain;
}

} // namespace

qsizetype count_latin_letters(QStringView text)
{
    // Each is one UTF-16 unit, and no half of a surrogate pair is one.
    return std::count_if(text.begin(), text.end(),
                         [](QChar c) { return is_latin_letter(c.unicode()); });
}

namespace {

// What each language makes of the letters the key does not move, and of
// there being this many that it does: the same whatever the key. A letter
// that none of the languages uses (Greek, say, or Chinese) tells none of
// them apart.
std::vector<long long> fixed_scores(const Letters& letters, const std::vector<LanguageModel>& models)
{
    std::vector<long long> fixed(models.size());
    for (std::size_t l = 0; l < models.size(); ++l)
        fixed[l] = static_cast<long long>(models[l].latin_score) * letters.latin;
    for (char32_t c : letters.others) {
        if (std::none_of(models.begin(), models.end(),
                         [c](const LanguageModel& m) { return m.find_other(c) != nullptr; }))
            continue;
        for (std::size_t l = 0; l < models.size(); ++l)
            fixed[l] += models[l].other_score(c);
    }
    return fixed;
}

// Runs work(l) for every language, on as many cores as there are: the
// answer is the same as one after the other, in a fraction of the time.
template <typename Work>
void for_each_language(std::size_t languages, const Work& work)
{
    fan_out(languages, available_cores(), work);
}

using KeyScores = std::map<std::vector<int>, long long>;

// Whether the text holds a letter a to z with a mark that the language's
// counts never saw but another language's did (à or ç said to be Spanish,
// say): whatever its other letters, the text is then no prose of that
// language. Other alphabets' letters are left out: the tables saw a few of
// them only by chance.
bool has_stranger(const Letters& letters, const LanguageModel& model,
                  const std::vector<LanguageModel>& models)
{
    return std::any_of(letters.others.begin(), letters.others.end(), [&](char32_t c) {
        return base_letter(c) != 0 && !model.find_other(c)
            && std::any_of(models.begin(), models.end(),
                           [c](const LanguageModel& m) { return m.find_other(c) != nullptr; });
    });
}

// The text deciphered by `key` (with its boundaries' digit) in every
// language: the one it reads best in, and by how much, a window, it reads
// better there than in the next best, the letters the key leaves counted
// too. A key found in one language's search may read better still in
// another's.
struct Best {
    std::size_t language = 0;
    double margin = std::numeric_limits<double>::infinity();
};

Best best_language(const Letters& letters, bool spaced, const std::vector<long long>& fixed,
                   const std::vector<int>& key)
{
    const std::vector<LanguageModel>& models = detail::language_models();
    PeriodSearch search(letters, int(key.size()) - 1);
    std::vector<long long> scores(models.size());
    for (std::size_t l = 0; l < models.size(); ++l) {
        search.use(models[l], spaced);
        scores[l] = search.score(key) + fixed[l];
    }
    Best best;
    best.language = std::size_t(std::max_element(scores.begin(), scores.end()) - scores.begin());
    long long next = std::numeric_limits<long long>::min();
    for (std::size_t l = 0; l < models.size(); ++l) {
        if (l != best.language)
            next = std::max(next, scores[l]);
    }
    if (next != std::numeric_limits<long long>::min()) {
        const double windows = double(std::max<std::size_t>(search.windows(), 1));
        best.margin = double(scores[best.language] - next) / model_score_scale / windows;
    }
    return best;
}

// The answer from the keys each language's search found: ranked by their
// best language's score, the best few mended (when `mend`), each told
// whether it reads, none giving the text of one before it.
std::vector<KeyGuess> answer(const Letters& letters, bool spaced, const std::vector<long long>& fixed,
                             const std::vector<KeyScores>& per_language, int count, bool mend)
{
    const std::vector<LanguageModel>& models = detail::language_models();
    // Each key with its score in each language it was found in.
    const long long none = std::numeric_limits<long long>::min() / 4;
    std::map<std::vector<int>, std::vector<long long>> found;
    for (std::size_t l = 0; l < models.size(); ++l) {
        for (const auto& [key, score] : per_language[l]) {
            auto [it, inserted] = found.try_emplace(key, models.size(), none);
            it->second[l] = score;
        }
    }
    const std::size_t windows = letters.symbols.size() - 3;

    struct Ranked {
        double score;
        std::vector<int> key;
        std::size_t language;
    };
    std::vector<Ranked> ranked;
    for (const auto& [key, scores] : found) {
        std::size_t best = 0;
        for (std::size_t l = 1; l < models.size(); ++l) {
            if (scores[l] + fixed[l] > scores[best] + fixed[best])
                best = l;
        }
        ranked.push_back({double(scores[best] + fixed[best]) - digit_cost * double(key.size()), key,
                          best});
    }
    const auto by_score = [](const Ranked& a, const Ranked& b) { return a.score > b.score; };
    std::stable_sort(ranked.begin(), ranked.end(), by_score);

    // A near miss, a digit or two wrong, is mended before answering: the
    // best few keys climb again in the language they read as best, each
    // digit and each neighbouring pair tried against the whole text.
    const std::size_t mended = mend ? std::min<std::size_t>(ranked.size(), repaired_keys) : 0;
    for (std::size_t i = 0; i < mended; ++i) {
        Ranked& r = ranked[i];
        const int period = int(r.key.size());
        PeriodSearch period_search(letters, period);
        period_search.use(models[r.language], spaced);
        std::vector<int> key = r.key;
        key.push_back(0);
        const long long before = period_search.score(key);
        climb(period_search, key, true);
        const long long after = period_search.score(key);
        if (after > before) {
            key.pop_back();
            for (int p = 0; p < period; ++p) {
                if (!period_search.touched(p))
                    key[std::size_t(p)] = 0;
            }
            r.key = shortest_form(key);
            r.score += double(after - before) + digit_cost * double(period - int(r.key.size()));
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), by_score);

    std::vector<KeyGuess> guesses;
    std::vector<std::vector<std::uint8_t>> texts;
    for (std::size_t i = 0; i < ranked.size() && guesses.size() < std::size_t(count); ++i) {
        // Keys that give the same text as one already named (the same key
        // again, or one that differs only where no letter takes its digit)
        // are no other answer.
        std::vector<std::uint8_t> plain = deciphered(letters, ranked[i].key);
        if (std::find(texts.begin(), texts.end(), plain) != texts.end())
            continue;
        texts.push_back(std::move(plain));
        std::vector<int> key = ranked[i].key;
        key.push_back(0);
        const Best best = best_language(letters, spaced, fixed, key);
        const LanguageModel& model = models[best.language];
        PeriodSearch period_search(letters, int(ranked[i].key.size()));
        period_search.use(model, spaced);
        const Reading reading = period_search.reading(key);
        const double language_cost = spaced ? model.held_out_cost : model.held_out_continuous_cost;
        const double typical = spaced ? model.rival_margin : model.rival_continuous_margin;
        guesses.push_back({ranked[i].key, QString::fromLatin1(model.code),
                           reads_as(reading, windows, ranked[i].key.size(), language_cost)
                               && !has_stranger(letters, model, models)
                               && beats_rivals(best.margin,
                                               spaced ? reading.per_window - language_cost : 0.0,
                                               windows, typical)});
    }
    return guesses;
}

} // namespace

std::vector<KeyGuess> find_keys(QStringView text, int max_key_length, int count)
{
    if (count <= 0 || max_key_length <= 0)
        return {};
    const Letters letters = read_letters(text);
    if (letters.latin < guess_keys_min_letters)
        return {};

    const std::vector<LanguageModel>& models = detail::language_models();
    const bool spaced = has_word_breaks(letters);
    // A key longer than the text's letters has digits no letter uses, and
    // one with fewer than two Latin letters a digit cannot pay for its
    // digits; the time taken grows with the longest key tried.
    const long long longest = std::min<long long>(
        {max_key_length, guess_keys_longest_key, letters.total_turns, letters.latin / 2});

    // Each language is searched quickly, all at once; the few that read
    // best then in whole. The quick search's keys stay in the running.
    const std::vector<long long> fixed = fixed_scores(letters, models);
    std::vector<KeyScores> per_language(models.size());
    for_each_language(models.size(), [&](std::size_t l) {
        per_language[l] = search_language(letters, models[l], spaced, int(longest), true);
    });
    std::vector<std::pair<double, std::size_t>> quick_best;
    for (std::size_t l = 0; l < models.size(); ++l) {
        double best = -std::numeric_limits<double>::infinity();
        for (const auto& [key, score] : per_language[l])
            best = std::max(best, double(score + fixed[l]) - digit_cost * double(key.size()));
        quick_best.emplace_back(best, l);
    }
    const std::size_t whole = std::min(searched_languages, models.size());
    std::partial_sort(quick_best.begin(), quick_best.begin() + std::ptrdiff_t(whole), quick_best.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<KeyScores> searched(whole);
    for_each_language(whole, [&](std::size_t i) {
        searched[i] = search_language(letters, models[quick_best[i].second], spaced, int(longest), false);
    });
    for (std::size_t i = 0; i < whole; ++i) {
        KeyScores& scores = per_language[quick_best[i].second];
        for (const auto& [key, score] : searched[i]) {
            auto [it, inserted] = scores.try_emplace(key, score);
            if (!inserted)
                it->second = std::max(it->second, score);
        }
    }
    return answer(letters, spaced, fixed, per_language, count, true);
}

namespace {

// How many Latin letters the search with known words reads at most: it is
// for short texts, where the plain search cannot tell, and each place a
// word could stand in is a key to weigh in every language.
constexpr int crib_letters_read = 400;
// The most keys a search with known words weighs: more places than this
// for short words are only chance.
constexpr std::size_t most_crib_keys = 1500;

// A known word as the model sees it: its letters a to z, case folded, and a
// boundary wherever anything else stands between two of them (a letter
// with a mark as its base letter, as in the text).
std::vector<std::uint8_t> crib_symbols(QStringView crib, bool spaced)
{
    const Letters letters = read_letters(crib);
    std::vector<std::uint8_t> symbols;
    for (std::size_t j = 3; j < letters.symbols.size(); ++j) {
        const std::uint8_t s = letters.symbols[j];
        if (s == model_boundary && (!spaced || symbols.empty() || symbols.back() == model_boundary))
            continue;
        symbols.push_back(s);
    }
    while (!symbols.empty() && symbols.back() == model_boundary)
        symbols.pop_back();
    return symbols;
}

// The digits a key must have for the word to stand at each place of the
// text where some key puts it: the key turn and digit of each of its
// letters that moves.
using Placement = std::vector<std::pair<long long, int>>;

std::vector<Placement> placements(const Letters& letters, const std::vector<std::size_t>& sequence,
                                  const std::vector<std::uint8_t>& crib)
{
    std::vector<Placement> found;
    if (crib.empty() || crib.size() > sequence.size())
        return found;
    for (std::size_t start = 0; start + crib.size() <= sequence.size(); ++start) {
        Placement placement;
        bool fits = true;
        for (std::size_t k = 0; k < crib.size() && fits; ++k) {
            const std::size_t j = sequence[start + k];
            const std::uint8_t text = letters.symbols[j];
            if (crib[k] == model_boundary || text == model_boundary) {
                fits = crib[k] == text;
            } else if (letters.turns[j] < 0) {
                fits = crib[k] == text; // a letter with a mark: it does not move
            } else {
                const int digit = (int(text) - int(crib[k]) + 26) % 26;
                fits = digit <= 9;
                placement.emplace_back(letters.turns[j], digit);
            }
        }
        if (fits)
            found.push_back(std::move(placement));
    }
    return found;
}

// Every key of `period` digits (-1 for a digit no word sets) that puts each
// word at one of its places, by trying the words' places in turn.
void place_words(const std::vector<std::vector<Placement>>& words, std::size_t word,
                 std::vector<int>& key, std::vector<std::vector<int>>& keys)
{
    if (keys.size() >= most_crib_keys)
        return;
    if (word == words.size()) {
        keys.push_back(key);
        return;
    }
    const auto period = static_cast<long long>(key.size());
    for (const Placement& placement : words[word]) {
        std::vector<int> next = key;
        bool fits = true;
        for (const auto& [turn, digit] : placement) {
            int& d = next[std::size_t(turn % period)];
            fits = fits && (d < 0 || d == digit);
            d = digit;
        }
        if (fits)
            place_words(words, word + 1, next, keys);
    }
}

} // namespace

std::vector<KeyGuess> find_keys_with_cribs(QStringView text, const std::vector<QString>& cribs,
                                           int max_key_length, int count)
{
    if (count <= 0 || max_key_length <= 0 || cribs.empty())
        return {};
    // Only the first letters are searched for the words: read no further.
    qsizetype end = 0;
    for (int seen = 0; end < text.size() && seen < crib_letters_read; ++end)
        seen += is_latin_letter(text[end].unicode());
    Letters letters = read_letters(text.first(end));
    if (letters.latin < guess_keys_min_letters)
        return {};
    const bool spaced = has_word_breaks(letters);

    std::vector<std::size_t> sequence;
    for (std::size_t j = 3; j < letters.symbols.size(); ++j) {
        if (spaced || letters.symbols[j] != model_boundary)
            sequence.push_back(j);
    }
    std::vector<std::vector<Placement>> words;
    for (const QString& crib : cribs) {
        std::vector<Placement> places = placements(letters, sequence, crib_symbols(crib, spaced));
        if (places.empty())
            return {};
        words.push_back(std::move(places));
    }
    // The word with the fewest places first: it narrows the keys most.
    std::sort(words.begin(), words.end(),
              [](const auto& a, const auto& b) { return a.size() < b.size(); });

    const long long longest =
        std::min<long long>({max_key_length, guess_keys_longest_key, letters.total_turns});
    std::vector<std::vector<int>> keys;
    for (long long period = 1; period <= longest; ++period) {
        std::vector<int> key(std::size_t(period), -1);
        place_words(words, 0, key, keys);
    }
    if (keys.empty())
        return {};

    // The digits no word sets are the ones that read best, in each language.
    const std::vector<LanguageModel>& models = detail::language_models();
    std::vector<KeyScores> per_language(models.size());
    for_each_language(models.size(), [&](std::size_t l) {
        std::map<int, PeriodSearch> searches;
        for (const std::vector<int>& partial : keys) {
            const int period = int(partial.size());
            auto it = searches.find(period);
            if (it == searches.end()) {
                it = searches.try_emplace(period, letters, period).first;
                it->second.use(models[l], spaced);
            }
            const PeriodSearch& search = it->second;
            std::vector<int> key = search.letter_key();
            for (int p = 0; p < period; ++p) {
                if (partial[std::size_t(p)] >= 0)
                    key[std::size_t(p)] = partial[std::size_t(p)];
            }
            for (bool changed = true; changed;) {
                changed = false;
                for (int p = 0; p < period; ++p) {
                    if (partial[std::size_t(p)] < 0)
                        changed |= search.improve(key, p);
                }
            }
            const long long score = search.score(key);
            key.pop_back();
            for (int p = 0; p < period; ++p) {
                if (!search.touched(p))
                    key[std::size_t(p)] = 0;
            }
            auto [found, inserted] = per_language[l].try_emplace(shortest_form(key), score);
            if (!inserted)
                found->second = std::max(found->second, score);
        }
    });
    // Mending would move the digits the words set.
    return answer(letters, spaced, fixed_scores(letters, models), per_language, count, false);
}

std::vector<QString> known_languages()
{
    std::vector<QString> codes;
    for (const LanguageModel& model : detail::language_models())
        codes.push_back(QString::fromLatin1(model.code));
    return codes;
}

std::vector<std::vector<int>> guess_keys(QStringView text, int max_key_length, int count)
{
    std::vector<std::vector<int>> keys;
    for (KeyGuess& guess : find_keys(text, max_key_length, count))
        keys.push_back(std::move(guess.key));
    return keys;
}

} // namespace cipher
