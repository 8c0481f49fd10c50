#include "walk_utf8.h"

#include "walk_tables.h"

#include <QChar>

#include <algorithm>
#include <bitset>
#include <limits>
#include <stdexcept>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CIPHER_UTF8_SSSE3 1
#include <tmmintrin.h>
#endif

namespace cipher {

namespace {

using detail::bmp_letters;

using AsciiTable = detail::AsciiShiftTable<unsigned char>;

const AsciiTable& ascii_table(Direction direction)
{
    return detail::ascii_shift_table<unsigned char>(direction);
}

inline bool is_letter(char32_t c, const std::bitset<0x10000>& bmp)
{
    return c < 0x10000 ? bmp[c] : QChar::isLetter(c);
}

inline std::size_t is_latin_byte(unsigned char c)
{
    return static_cast<unsigned char>((c | 0x20) - 'a') < 26u;
}

// What one run of the loop below leaves behind.
struct Stop {
    enum Kind { End, Cut, Bad } kind = End;
    std::size_t at = 0; // where the cut or bad character starts
};

// The walk's state that the loop carries, kept in registers while it runs.
struct Turns {
    const unsigned char* turns;
    std::size_t period;
    std::size_t turn;
    std::uint64_t letters = 0; // turns taken
};

inline void take_turn(Turns& t)
{
    ++t.turn;
    t.turn = t.turn == t.period ? 0 : t.turn;
    ++t.letters;
}

// One character at bytes[i], whatever it is, moved when `store`, only
// counted otherwise; false when it is cut off or no character.
template <bool store>
inline bool walk_one(unsigned char* bytes, std::size_t& i, std::size_t size, Turns& t,
                     const AsciiTable& table, const std::bitset<0x10000>& bmp, Stop& stop)
{
    const unsigned char b = bytes[i];
    if (b < 0x80) {
        if constexpr (store)
            bytes[i] = table[t.turns[t.turn]][b];
        if (is_latin_byte(b))
            take_turn(t);
        ++i;
        return true;
    }
    char32_t code_point = 0;
    const int n = detail::decode_utf8(bytes + i, size - i, code_point);
    if (n <= 0) {
        stop = {n == 0 ? Stop::Cut : Stop::Bad, i};
        return false;
    }
    if (is_letter(code_point, bmp))
        take_turn(t);
    i += std::size_t(n);
    return true;
}

template <bool store>
Stop walk_portable(unsigned char* bytes, std::size_t size, Turns& t, const AsciiTable& table)
{
    const std::bitset<0x10000>& bmp = bmp_letters();
    Turns local = t; // where no store into the text can reach it
    Stop stop;
    for (std::size_t i = 0; i < size;) {
        if (!walk_one<store>(bytes, i, size, local, table, bmp, stop))
            break;
    }
    t = local;
    return stop;
}

#ifdef CIPHER_UTF8_SSSE3

// Sixteen bytes, of which those in the lanes of `lanes` are walked and the
// others stored as they were; `others` marks the first bytes of the letters
// above ASCII among them. Which bytes are ASCII letters comes from a range
// test, each letter's place among the group's letters from a prefix sum,
// and a byte shuffle fetches its key digit from the next sixteen turns.
template <bool forward, bool store>
__attribute__((target("ssse3"), always_inline)) inline void
walk_group(unsigned char* at, __m128i v, __m128i lanes, __m128i others, Turns& t)
{
    const __m128i case_bit = _mm_set1_epi8(0x20);
    const __m128i twenty_five = _mm_set1_epi8(25);
    const __m128i twenty_six = _mm_set1_epi8(26);
    const __m128i x = _mm_sub_epi8(_mm_or_si128(v, case_bit), _mm_set1_epi8('a'));
    const __m128i latin = _mm_and_si128(_mm_cmpeq_epi8(_mm_min_epu8(x, twenty_five), x), lanes);
    const __m128i one = _mm_and_si128(_mm_or_si128(latin, others), _mm_set1_epi8(1));
    __m128i upto = _mm_add_epi8(one, _mm_slli_si128(one, 1));
    upto = _mm_add_epi8(upto, _mm_slli_si128(upto, 2));
    upto = _mm_add_epi8(upto, _mm_slli_si128(upto, 4));
    upto = _mm_add_epi8(upto, _mm_slli_si128(upto, 8));
    const auto letters = static_cast<std::size_t>(_mm_extract_epi16(upto, 7)) >> 8;
    t.letters += letters;
    if constexpr (!store) {
        t.turn += letters;
        t.turn -= t.turn >= t.period ? t.period : 0;
        return;
    }
    const __m128i before = _mm_sub_epi8(upto, one);

    const __m128i window = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.turns + t.turn));
    const __m128i d = _mm_shuffle_epi8(window, before);
    __m128i y;
    if constexpr (forward) {
        y = _mm_add_epi8(x, d);
        y = _mm_sub_epi8(y, _mm_and_si128(_mm_cmpgt_epi8(y, twenty_five), twenty_six));
    } else {
        y = _mm_sub_epi8(x, d);
        y = _mm_add_epi8(y, _mm_and_si128(_mm_cmpgt_epi8(_mm_setzero_si128(), y), twenty_six));
    }
    const __m128i moved = _mm_add_epi8(y, _mm_add_epi8(_mm_and_si128(v, case_bit), _mm_set1_epi8('A')));
    const __m128i out = _mm_or_si128(_mm_and_si128(latin, moved), _mm_andnot_si128(latin, v));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), out);
    t.turn += letters;
    t.turn -= t.turn >= t.period ? t.period : 0;
}

// Sixteen bytes at a time. Only the turn index carries from one group of
// ASCII to the next, so groups overlap in the processor; a group that holds
// other characters looks each of them up first.
template <bool forward, bool store>
__attribute__((target("ssse3"))) Stop walk_ssse3_loop(unsigned char* bytes, std::size_t size, Turns& t,
                                                       const AsciiTable& table)
{
    const std::bitset<0x10000>& bmp = bmp_letters();
    const __m128i all_lanes = _mm_set1_epi8(-1);
    const __m128i lane = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i zero = _mm_setzero_si128();
    // A 16-bit lane mask spread over the lanes: its low byte to the first
    // eight, its high byte to the last eight, each lane testing its own bit.
    const __m128i low_high = _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1);
    const __m128i lane_bit = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, char(128), 1, 2, 4, 8, 16, 32,
                                           64, char(128));

    Stop stop;
    std::size_t i = 0;
    while (i < size) {
        if (i + 16 > size) {
            if (!walk_one<store>(bytes, i, size, t, table, bmp, stop))
                return stop;
            continue;
        }
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(v));
        if (high == 0) {
            // All ASCII, by far the most common: the next group's place is
            // known without waiting for this one's bytes.
            walk_group<forward, store>(bytes + i, v, all_lanes, zero, t);
            i += 16;
            continue;
        }
        // The characters above ASCII that lie wholly in the group, told one
        // by one; the group ends before one that does not, or is no UTF-8,
        // which is then walked by itself.
        unsigned letters_above = 0;
        unsigned end = 16;
        for (unsigned rest = high; rest != 0;) {
            const unsigned p = unsigned(__builtin_ctz(rest));
            char32_t code_point = 0;
            const int n = detail::decode_utf8(bytes + i + p, size - i - p, code_point);
            if (n <= 0 || p + unsigned(n) > 16) {
                end = p;
                break;
            }
            letters_above |= unsigned(is_letter(code_point, bmp)) << p;
            rest &= ~(((1u << n) - 1) << p);
        }
        const __m128i bits = _mm_shuffle_epi8(_mm_cvtsi32_si128(int(letters_above)), low_high);
        const __m128i others = _mm_cmpeq_epi8(_mm_and_si128(bits, lane_bit), lane_bit);
        walk_group<forward, store>(bytes + i, v, _mm_cmplt_epi8(lane, _mm_set1_epi8(char(end))),
                                   others, t);
        i += end;
        if (end < 16 && !walk_one<store>(bytes, i, size, t, table, bmp, stop))
            return stop;
    }
    return stop;
}

// The turns are copied where no store into the text can reach them, so
// that they stay in registers.
template <bool forward, bool store>
__attribute__((target("ssse3"))) Stop walk_ssse3(unsigned char* bytes, std::size_t size, Turns& t,
                                                  const AsciiTable& table)
{
    Turns local = t;
    const Stop stop = walk_ssse3_loop<forward, store>(bytes, size, local, table);
    t = local;
    return stop;
}

bool have_ssse3()
{
    static const bool have = __builtin_cpu_supports("ssse3");
    return have;
}

#endif

// With `store` false the bytes are only read, whatever the pointer says.
template <bool store>
Stop walk_bytes(unsigned char* bytes, std::size_t size, Turns& t, Direction direction,
                Utf8Walk::Loop loop)
{
    const AsciiTable& table = ascii_table(direction);
#ifdef CIPHER_UTF8_SSSE3
    if (loop == Utf8Walk::Loop::Fastest && have_ssse3()) {
        return direction == Direction::Forward ? walk_ssse3<true, store>(bytes, size, t, table)
                                               : walk_ssse3<false, store>(bytes, size, t, table);
    }
#else
    (void)loop;
#endif
    return walk_portable<store>(bytes, size, t, table);
}

} // namespace

namespace detail {

int decode_utf8(const unsigned char* bytes, std::size_t size, char32_t& code_point)
{
    const unsigned first = bytes[0];
    if (first < 0x80) {
        code_point = first;
        return 1;
    }
    std::size_t length = 0;
    char32_t c = 0;
    // The second byte's range; every later one is 80..BF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (first < 0xC2) {
        return -1; // a continuation byte, or an overlong start
    } else if (first < 0xE0) {
        length = 2;
        c = first & 0x1F;
    } else if (first < 0xF0) {
        length = 3;
        c = first & 0x0F;
        low = first == 0xE0 ? 0xA0 : low;  // no overlong form
        high = first == 0xED ? 0x9F : high; // no surrogate
    } else if (first < 0xF5) {
        length = 4;
        c = first & 0x07;
        low = first == 0xF0 ? 0x90 : low;   // no overlong form
        high = first == 0xF4 ? 0x8F : high; // nothing past U+10FFFF
    } else {
        return -1;
    }
    const std::size_t given = std::min(size, length);
    for (std::size_t i = 1; i < given; ++i) {
        const unsigned b = bytes[i];
        if (b < low || b > high)
            return -1;
        low = 0x80;
        high = 0xBF;
        c = (c << 6) | (b & 0x3F);
    }
    if (given < length)
        return 0;
    code_point = c;
    return int(length);
}

} // namespace detail

Utf8Walk::Utf8Walk(const std::vector<int>& key_digits, Direction direction, Loop loop,
                   std::uint64_t start_letter)
    : direction_(direction), loop_(loop)
{
    if (key_digits.empty())
        throw KeyWithoutDigits();
    const std::size_t key_length = key_digits.size();
    period_ = key_length * ((16 + key_length - 1) / key_length);
    turns_.resize(period_ + 16);
    for (std::size_t j = 0; j < turns_.size(); ++j) {
        const int d = key_digits[j % key_length];
        // A digit outside 0..9 would index past the shift tables.
        if (d < 0 || d > 9)
            throw std::invalid_argument("Key digits must lie between 0 and 9");
        turns_[j] = static_cast<unsigned char>(d);
    }
    turn_ = std::size_t(start_letter % key_length);
}

void Utf8Walk::restart(std::uint64_t start_letter)
{
    turn_ = std::size_t(start_letter % period_);
    walked_ = 0;
    pending_size_ = 0;
    failed_ = false;
    bad_offset_ = 0;
}

Utf8Count count_utf8_letters(const char* data, std::size_t size, Utf8Walk::Loop loop)
{
    // The key is of no matter: a turn index that never wraps within reach.
    static const unsigned char no_key[1] = {0};
    Turns t {no_key, std::numeric_limits<std::size_t>::max(), 0};
    // Only read: walk_bytes<false> stores nothing.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(data));
    const Stop stop = walk_bytes<false>(bytes, size, t, Direction::Forward, loop);
    Utf8Count count;
    count.letters = t.letters;
    count.whole = stop.kind == Stop::End;
    count.bad_offset = count.whole ? size : stop.at;
    return count;
}

bool Utf8Walk::complete_pending(const unsigned char* bytes, std::size_t size, std::size_t& used)
{
    const std::uint64_t start = walked_ - pending_size_;
    while (used < size) {
        pending_[pending_size_++] = bytes[used++];
        char32_t code_point = 0;
        const int n = detail::decode_utf8(pending_.data(), pending_size_, code_point);
        if (n < 0) {
            failed_ = true;
            bad_offset_ = start;
            return false;
        }
        if (n > 0) {
            pending_size_ = 0;
            if (is_letter(code_point, bmp_letters())) {
                Turns t {turns_.data(), period_, turn_};
                take_turn(t);
                turn_ = t.turn;
            }
            return true;
        }
    }
    return false;
}

bool Utf8Walk::walk(char* data, std::size_t size)
{
    if (failed_)
        return false;
    auto* bytes = reinterpret_cast<unsigned char*>(data);
    std::size_t used = 0;
    if (pending_size_ > 0 && !complete_pending(bytes, size, used)) {
        walked_ += size;
        return !failed_;
    }
    Turns t {turns_.data(), period_, turn_};
    const Stop stop = walk_bytes<true>(bytes + used, size - used, t, direction_, loop_);
    turn_ = t.turn;
    const std::size_t at = used + stop.at;
    if (stop.kind == Stop::Bad) {
        failed_ = true;
        bad_offset_ = walked_ + at;
    } else if (stop.kind == Stop::Cut) {
        pending_size_ = size - at;
        std::copy(bytes + at, bytes + size, pending_.begin());
    }
    walked_ += size;
    return !failed_;
}

bool Utf8Walk::finish()
{
    if (!failed_ && pending_size_ > 0) {
        failed_ = true;
        bad_offset_ = walked_ - pending_size_;
    }
    return !failed_;
}

} // namespace cipher
