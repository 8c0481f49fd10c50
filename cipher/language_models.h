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

// Scores in 1/16 nat: a natural logarithm of a probability, times 16.
inline constexpr int model_score_scale = 16;

struct OtherLetterCount {
    char32_t letter; // lower case
    int count;
};

// What tools/make_quadgrams.py compiles in for one language.
struct CompiledCounts {
    const char* code;
    const char* const* pieces;
    std::size_t piece_count;
    const OtherLetterCount* others;
    std::size_t other_count;
    long long latin_letters;
    long long other_letters;
};

struct LanguageModel {
    const char* code; // ISO 639-1
    // Indexed ((a * 27 + b) * 27 + c) * 27 + d: -ln P(d | a b c), scaled,
    // and 255 at most. A byte each keeps a table small enough to stay in
    // a core's cache, which is what the search's speed hangs on.
    // Spaced: a boundary wherever other characters stand between two Latin
    // letters. Continuous: for texts without spaces, boundaries only at the
    // start and the end.
    std::vector<std::uint8_t> spaced;
    std::vector<std::uint8_t> continuous;
    // ln P(letter), scaled, for the 26 letters alone.
    std::vector<std::int16_t> letters;
    // ln P(a letter is one of a to z), scaled; and ln P(this other letter),
    // scaled (in `count`), for those the counts saw, `other_floor` for the
    // rest.
    int latin_score = 0;
    std::vector<OtherLetterCount> other_scores;
    int other_floor = 0;
    // What a window of this language's own prose costs on average, in nats,
    // spaced and continuous: measured on held-out prose of the language
    // (not the text the counts come from) deciphered with the right key.
    double held_out_cost = 0;
    double held_out_continuous_cost = 0;

    int other_score(char32_t lower) const;
    // The entry of a letter the counts saw; null for any other.
    const OtherLetterCount* find_other(char32_t lower) const;
};

// Built once, on first use, from the counts compiled into the library, in
// the order en de fr es it nl pt pl.
const std::vector<LanguageModel>& language_models();

extern const CompiledCounts compiled_counts_en;
extern const CompiledCounts compiled_counts_de;
extern const CompiledCounts compiled_counts_fr;
extern const CompiledCounts compiled_counts_es;
extern const CompiledCounts compiled_counts_it;
extern const CompiledCounts compiled_counts_nl;
extern const CompiledCounts compiled_counts_pt;
extern const CompiledCounts compiled_counts_pl;

} // namespace cipher::detail
