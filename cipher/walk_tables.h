// The tables both keyed walks look characters up in: what each ASCII
// character becomes under each key digit, and which code points of the
// Basic Multilingual Plane are letters.
#pragma once

#include "cipher.h"

#include <array>
#include <bitset>

namespace cipher::detail {

// For each key digit, what every ASCII character becomes as a `Unit` (a
// UTF-16 unit or a UTF-8 byte): letters shifted, everything else itself.
template <typename Unit>
using AsciiShiftTable = std::array<std::array<Unit, 128>, 10>;

template <typename Unit>
const AsciiShiftTable<Unit>& ascii_shift_table(Direction direction)
{
    static const auto make = [](Direction way) {
        AsciiShiftTable<Unit> table{};
        for (int d = 0; d < 10; ++d) {
            const int shift = way == Direction::Forward ? d : -d;
            for (int c = 0; c < 128; ++c)
                table[d][c] = static_cast<Unit>(shift_char(static_cast<char32_t>(c), shift));
        }
        return table;
    };
    static const AsciiShiftTable<Unit> forward = make(Direction::Forward);
    static const AsciiShiftTable<Unit> backward = make(Direction::Backward);
    return direction == Direction::Forward ? forward : backward;
}

// Looked up once: 8 KiB that stay in cache, against a call into Qt's
// tables per character.
const std::bitset<0x10000>& bmp_letters();

} // namespace cipher::detail
