#include "cipher.h"

namespace cipher {

char32_t shift_char(char32_t c, int shift)
{
    if (!is_latin_letter(c))
        return c;
    const char32_t base = c >= U'a' ? U'a' : U'A';

    // Reducing the shift first keeps the sum far from overflow; the second
    // step turns C++'s truncating remainder into a floor modulo.
    int q = (static_cast<int>(c - base) + shift % 26) % 26;
    if (q < 0)
        q += 26;
    return base + static_cast<char32_t>(q);
}

} // namespace cipher
