// The keyed walk's inner loop over one block of a text: the part that
// decides how fast big texts go.
#pragma once

#include "cipher.h"

#include <cstddef>

namespace cipher::detail {

// Writes the `count` UTF-16 units of `src` to `dst`: the k-th letter of the
// block takes `turns[k]` as its key digit and moves by it when it is a Latin
// letter; everything else is copied. Returns the number of letters. A
// surrogate pair must not straddle the block's end. `turns` must be
// readable for `count` + 16 bytes, each a digit 0..9.
std::size_t walk_block(const char16_t* src, char16_t* dst, std::size_t count,
                       const unsigned char* turns, Direction direction);

// The same without vector instructions: what runs on processors without
// SSSE3, and what the vector loop is tested against.
std::size_t walk_block_portable(const char16_t* src, char16_t* dst, std::size_t count,
                                const unsigned char* turns, Direction direction);

// How many letters walk_block would count in the same units, without
// writing anything: what places each piece of a text in the key before the
// pieces are walked side by side.
std::size_t count_letters(const char16_t* src, std::size_t count);

// The same without vector instructions.
std::size_t count_letters_portable(const char16_t* src, std::size_t count);

} // namespace cipher::detail
