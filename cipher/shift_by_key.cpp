#include "cipher.h"

#include <QChar>

#include <array>
#include <bitset>
#include <stdexcept>

namespace cipher {

namespace {

// For each direction and key digit, what every ASCII code unit becomes:
// letters shifted, everything else itself. Lets the hot loop shift with one
// load and no branch.
using AsciiTable = std::array<char16_t, 128>;
using ShiftTables = std::array<std::array<AsciiTable, 10>, 2>;

const ShiftTables& shift_tables()
{
    static const ShiftTables tables = [] {
        ShiftTables t{};
        for (int dir = 0; dir < 2; ++dir) {
            for (int d = 0; d < 10; ++d) {
                for (int c = 0; c < 128; ++c) {
                    const int shift = dir == 0 ? d : -d;
                    t[dir][d][c] = static_cast<char16_t>(shift_char(static_cast<char32_t>(c), shift));
                }
            }
        }
        return t;
    }();
    return tables;
}

constexpr std::array<unsigned char, 128> make_ascii_letters()
{
    std::array<unsigned char, 128> letters{};
    for (int c = 0; c < 128; ++c)
        letters[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letters;
}

constexpr auto ascii_letters = make_ascii_letters();

// Whether each code point of the Basic Multilingual Plane is a letter, looked
// up once: 8 KiB that stay in cache, against a call into Qt's tables per
// character.
const std::bitset<0x10000>& bmp_letters()
{
    static const std::bitset<0x10000> letters = [] {
        std::bitset<0x10000> bits;
        for (char32_t c = 0; c < 0x10000; ++c)
            bits[c] = QChar::isLetter(c);
        return bits;
    }();
    return letters;
}

} // namespace

QString shift_by_key(QStringView text, const std::vector<int>& key_digits, Direction direction)
{
    if (key_digits.empty())
        throw std::invalid_argument("Key must contain digits");

    // One table per key turn; a digit outside 0..9 would index past the
    // tables, so it is refused like an empty key.
    const auto& tables = shift_tables()[direction == Direction::Forward ? 0 : 1];
    std::vector<const char16_t*> turns;
    turns.reserve(key_digits.size());
    for (int d : key_digits) {
        if (d < 0 || d > 9)
            throw std::invalid_argument("Key digits must lie between 0 and 9");
        turns.push_back(tables[static_cast<std::size_t>(d)].data());
    }

    // Only ASCII letters change, so the result has the text's length in
    // UTF-16 units and can be written in place.
    const qsizetype n = text.size();
    QString result(n, Qt::Uninitialized);
    const char16_t* src = text.utf16();
    char16_t* dst = reinterpret_cast<char16_t*>(result.data());
    const std::size_t key_len = turns.size();
    const std::bitset<0x10000>* letters = nullptr;

    std::size_t ki = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        if (c < 0x80) [[likely]] {
            dst[i] = turns[ki][c];
            ki += ascii_letters[c];
            if (ki == key_len)
                ki = 0;
            continue;
        }

        dst[i] = c;
        bool is_letter;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) {
            is_letter = QChar::isLetter(QChar::surrogateToUcs4(c, src[i + 1]));
            ++i;
            dst[i] = src[i];
        } else {
            if (!letters)
                letters = &bmp_letters();
            is_letter = (*letters)[c];
        }
        if (is_letter && ++ki == key_len)
            ki = 0;
    }
    return result;
}

} // namespace cipher
