#include "walk_block.h"

#include "walk_tables.h"

#include <QChar>

#include <array>
#include <bitset>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CIPHER_HAVE_SSSE3 1
#include <tmmintrin.h>
#endif

namespace cipher::detail {

namespace {

using UnitShiftTable = AsciiShiftTable<char16_t>;

// Whether an ASCII character is a letter, without a branch or a load.
inline std::size_t is_ascii_letter(char16_t c)
{
    return static_cast<unsigned>((c | 0x20) - u'a') < 26u;
}

// Whether the unit at `src[i]` takes a turn of the key: a surrogate pair
// takes it at its high half, and a low half, paired or not, is no letter.
inline std::size_t unit_takes_turn(const char16_t* src, std::size_t i, std::size_t count,
                                   const std::bitset<0x10000>& letters)
{
    const char16_t c = src[i];
    if (QChar::isHighSurrogate(c)) {
        const char16_t next = i + 1 < count ? src[i + 1] : u'\0';
        return QChar::isLowSurrogate(next) && QChar::isLetter(QChar::surrogateToUcs4(c, next));
    }
    return letters[c];
}

// One character at `src[i]`, or a surrogate pair there: writes it, advances
// `i` past it and returns whether it took a turn of the key.
inline std::size_t walk_one(const char16_t* src, char16_t* dst, std::size_t& i, std::size_t count,
                            const unsigned char* turns, std::size_t k,
                            const UnitShiftTable& table, const std::bitset<0x10000>& letters)
{
    const char16_t c = src[i];
    if (c < 0x80) {
        dst[i++] = table[turns[k]][c];
        return is_ascii_letter(c);
    }
    dst[i] = c;
    if (QChar::isHighSurrogate(c) && i + 1 < count && QChar::isLowSurrogate(src[i + 1])) {
        dst[i + 1] = src[i + 1];
        const char32_t code_point = QChar::surrogateToUcs4(c, src[i + 1]);
        i += 2;
        return QChar::isLetter(code_point);
    }
    ++i;
    return letters[c];
}

} // namespace

std::size_t walk_block_portable(const char16_t* src, char16_t* dst, std::size_t count,
                                const unsigned char* turns, Direction direction)
{
    const UnitShiftTable& table = ascii_shift_table<char16_t>(direction);
    const std::bitset<0x10000>& letters = bmp_letters();
    std::size_t k = 0;
    std::size_t i = 0;
    while (i < count)
        k += walk_one(src, dst, i, count, turns, k, table, letters);
    return k;
}

namespace {

#ifdef CIPHER_HAVE_SSSE3

// Eight UTF-16 units at a time. Which of them take a turn comes from the
// ASCII test in the vector, or from the letter table for a group that holds
// other characters; their places among the block's letters come from a
// prefix sum, and a byte shuffle fetches each one's key digit from the
// window of the next eight turns. Non-ASCII units never move, so the
// vector keeps them as they are.
template <bool forward>
__attribute__((target("ssse3"))) std::size_t walk_block_ssse3(const char16_t* src, char16_t* dst,
                                                              std::size_t count,
                                                              const unsigned char* turns)
{
    const UnitShiftTable& table =
        ascii_shift_table<char16_t>(forward ? Direction::Forward : Direction::Backward);
    const std::bitset<0x10000>& letters = bmp_letters();
    const __m128i non_ascii_bits = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i case_bit = _mm_set1_epi16(0x20);
    const __m128i a_lower = _mm_set1_epi16('a');
    const __m128i a_upper = _mm_set1_epi16('A');
    const __m128i minus_one = _mm_set1_epi16(-1);
    const __m128i twenty_six = _mm_set1_epi16(26);
    const __m128i zero_high_byte = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i zero = _mm_setzero_si128();

    std::size_t k = 0;
    std::size_t i = 0;
    while (i < count) {
        if (i + 8 > count) {
            k += walk_one(src, dst, i, count, turns, k, table, letters);
            continue;
        }
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));

        // Latin letters: the only characters that move.
        const __m128i x = _mm_sub_epi16(_mm_or_si128(v, case_bit), a_lower);
        const __m128i latin = _mm_and_si128(_mm_cmpgt_epi16(x, minus_one),
                                            _mm_cmplt_epi16(x, twenty_six));
        __m128i one; // 1 in each lane that takes a turn
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, non_ascii_bits), zero)) == 0xFFFF) {
            one = _mm_srli_epi16(latin, 15);
        } else {
            // A pair's high half may end the group, its partner starting the next.
            alignas(16) short takes_turn[8];
            for (std::size_t j = 0; j < 8; ++j)
                takes_turn[j] = static_cast<short>(unit_takes_turn(src, i + j, count, letters));
            one = _mm_load_si128(reinterpret_cast<const __m128i*>(takes_turn));
        }

        __m128i before = _mm_add_epi16(one, _mm_slli_si128(one, 2));
        before = _mm_add_epi16(before, _mm_slli_si128(before, 4));
        before = _mm_add_epi16(before, _mm_slli_si128(before, 8));
        const auto turns_here = static_cast<std::size_t>(_mm_extract_epi16(before, 7));
        before = _mm_sub_epi16(before, one);

        const __m128i window = _mm_loadu_si128(reinterpret_cast<const __m128i*>(turns + k));
        const __m128i d = _mm_shuffle_epi8(window, _mm_or_si128(before, zero_high_byte));
        __m128i y;
        if constexpr (forward) {
            y = _mm_add_epi16(x, d);
            y = _mm_sub_epi16(y, _mm_andnot_si128(_mm_cmplt_epi16(y, twenty_six), twenty_six));
        } else {
            y = _mm_sub_epi16(x, d);
            y = _mm_add_epi16(y, _mm_and_si128(_mm_cmplt_epi16(y, zero), twenty_six));
        }
        const __m128i moved = _mm_add_epi16(y, _mm_add_epi16(_mm_and_si128(v, case_bit), a_upper));
        const __m128i out = _mm_or_si128(_mm_and_si128(latin, moved), _mm_andnot_si128(latin, v));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
        k += turns_here;
        i += 8;
    }
    return k;
}

// The walk's test of which units take a turn, without the walk: ASCII
// groups are counted in the vector's lanes, which are summed before they
// could overflow, and only groups holding other characters go through the
// letter table.
__attribute__((target("ssse3"))) std::size_t count_letters_ssse3(const char16_t* src,
                                                                 std::size_t count)
{
    const std::bitset<0x10000>& letters = bmp_letters();
    const __m128i non_ascii_bits = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i case_bit = _mm_set1_epi16(0x20);
    // Moves 'a' to the lowest 16-bit value, so that one signed compare
    // tells the 26 letters from every other ASCII character.
    const __m128i a_to_lowest = _mm_set1_epi16(static_cast<short>(0x8000 - 'a'));
    const __m128i past_z = _mm_set1_epi16(static_cast<short>(0x8000 + 26));
    const __m128i ones = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();

    std::size_t k = 0;
    __m128i lanes = zero; // minus the letters of each lane not yet in k
    int groups_in_lanes = 0;
    const auto settle = [&] {
        const __m128i pairs = _mm_madd_epi16(lanes, ones);
        const __m128i quads = _mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, 0x4E));
        const __m128i sum = _mm_add_epi32(quads, _mm_shuffle_epi32(quads, 0xB1));
        k += static_cast<std::size_t>(-_mm_cvtsi128_si32(sum));
        lanes = zero;
        groups_in_lanes = 0;
    };

    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, non_ascii_bits), zero)) == 0xFFFF) {
            const __m128i x = _mm_add_epi16(_mm_or_si128(v, case_bit), a_to_lowest);
            lanes = _mm_add_epi16(lanes, _mm_cmplt_epi16(x, past_z));
            if (++groups_in_lanes == 0x7FFF)
                settle();
        } else {
            for (std::size_t j = 0; j < 8; ++j)
                k += unit_takes_turn(src, i + j, count, letters);
        }
    }
    settle();
    for (; i < count; ++i)
        k += unit_takes_turn(src, i, count, letters);
    return k;
}

bool have_ssse3()
{
    static const bool have = __builtin_cpu_supports("ssse3");
    return have;
}

#endif

} // namespace

std::size_t walk_block(const char16_t* src, char16_t* dst, std::size_t count,
                       const unsigned char* turns, Direction direction)
{
#ifdef CIPHER_HAVE_SSSE3
    if (have_ssse3()) {
        return direction == Direction::Forward ? walk_block_ssse3<true>(src, dst, count, turns)
                                               : walk_block_ssse3<false>(src, dst, count, turns);
    }
#endif
    return walk_block_portable(src, dst, count, turns, direction);
}

std::size_t count_letters_portable(const char16_t* src, std::size_t count)
{
    const std::bitset<0x10000>& letters = bmp_letters();
    std::size_t k = 0;
    for (std::size_t i = 0; i < count; ++i)
        k += unit_takes_turn(src, i, count, letters);
    return k;
}

std::size_t count_letters(const char16_t* src, std::size_t count)
{
#ifdef CIPHER_HAVE_SSSE3
    if (have_ssse3())
        return count_letters_ssse3(src, count);
#endif
    return count_letters_portable(src, count);
}

} // namespace cipher::detail
