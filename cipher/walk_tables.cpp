/*
 * Keeps Qt's letter test for every 16-bit code point as one shared bitset.
 */
#include "walk_tables.h"

#include <QChar>

namespace cipher::detail {

const std::bitset<0x10000>& bmp_letters()
{
    // Filled on the first call; threads arriving meanwhile wait.
    static const std::bitset<0x10000> letters = [] {
        std::bitset<0x10000> bits;
        for (char32_t c = 0; c < 0x10000; ++c)
            bits[c] = QChar::isLetter(c);
        return bits;
    }();
    return letters;
}

} // namespace cipher::detail
