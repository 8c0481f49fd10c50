// The languages as the key guesser scores them: how likely each letter is
// after the three symbols before it, a symbol being a Latin letter (case
// folded) or a boundary between words; and how often the letters outside a
// to z occur, which the cipher leaves where they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cipher::detail {

inline constexpr int model_symbols = 27;
inline constexpr int model_boundary = 26;
inline constexpr int model_contexts = model_symbols * model_symbols * model_symbols;
inline constexpr std::size_t model_table_size = std::size_t(model_contexts) * model_symbols;

// Scores in 1/16 nat: a natural logarithm of a probability, times 16.
inline constexpr int model_score_scale = 16;

struct OtherLetterScore {
    char32_t letter; // lower case
    int score;       // ln P(letter), scaled
};

// One language, as tools/make_quadgrams.py made it: its tables are read in
// place from the program's resources, never copied.
struct LanguageModel {
    char code[4]; // ISO 639-1, NUL-terminated
    // Indexed ((a * 27 + b) * 27 + c) * 27 + d: -ln P(d | a b c), scaled,
    // and 255 at most. A byte each keeps a table small enough to stay in
    // a core's cache, which is what the search's speed hangs on.
    // Spaced: a boundary wherever other characters stand between two Latin
    // letters. Continuous: for texts without spaces, boundaries only at the
    // start and the end.
    const std::uint8_t* spaced = nullptr;
    const std::uint8_t* continuous = nullptr;
    // ln P(letter), scaled, for the 26 letters alone.
    std::int16_t letters[26] = {};
    // ln P(a letter is one of a to z), scaled; and ln P(this other letter),
    // scaled, for those the counts saw, `other_floor` for the rest.
    int latin_score = 0;
    std::vector<OtherLetterScore> other_scores;
    int other_floor = 0;
    // What a window of this language's own prose costs on average, in nats,
    // spaced and continuous: measured on prose kept out of the counts.
    double held_out_cost = 0;
    double held_out_continuous_cost = 0;
    // How much better a window of its own held-out prose reads in it than in
    // the nearest other language, in nats, spaced and continuous: a text of
    // a language no table knows reads about as well in two of them.
    double rival_margin = 0;
    double rival_continuous_margin = 0;

    int other_score(char32_t lower) const;
    // The entry of a letter the counts saw, or of its twin (ş for ș, say)
    // if that is likelier; null for any other.
    const OtherLetterScore* find_other(char32_t lower) const;

private:
    const OtherLetterScore* find_exactly(char32_t lower) const;
};

// Every table in the resource folder :/languages/, in the order of their
// codes; read once, on first use. Throws std::logic_error for a damaged one.
const std::vector<LanguageModel>& language_models();

} // namespace cipher::detail
