// English as the key guesser scores it: how likely each letter is after the
// three symbols before it, a symbol being a Latin letter (case folded) or a
// boundary between words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cipher::detail {

inline constexpr int english_symbols = 27;
inline constexpr int english_boundary = 26;
inline constexpr int english_contexts = english_symbols * english_symbols * english_symbols;

// Scores in 1/16 nat: a natural logarithm of a probability, times 16.
inline constexpr int english_score_scale = 16;

struct EnglishModel {
    // Indexed ((a * 27 + b) * 27 + c) * 27 + d: -ln P(d | a b c), scaled,
    // and 255 at most. A byte each keeps the table small enough to stay in
    // a core's cache, which is what the search's speed hangs on.
    // Spaced: a boundary wherever other characters stand between two Latin
    // letters. Continuous: for texts without spaces, boundaries only at the
    // start and the end.
    std::vector<std::uint8_t> spaced;
    std::vector<std::uint8_t> continuous;
    // ln P(letter), scaled, for the 26 letters alone.
    std::vector<std::int16_t> letters;
};

// Built once, on first use, from the counts compiled into the library.
const EnglishModel& english_model();

// The compiled-in counts (english_quadgrams.cpp, generated).
extern const char* const english_quadgram_pieces[];
extern const std::size_t english_quadgram_piece_count;

} // namespace cipher::detail
