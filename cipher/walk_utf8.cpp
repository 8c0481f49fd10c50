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
    // Where a count marks the first byte of each letter above ASCII, one
    // bit a byte from the text's first; none in a walk.
    std::uint64_t* marks = nullptr;
};

// Marks the letters of `bits` (a bit a byte from `at` on, up to 16).
inline void mark(std::uint64_t* marks, std::size_t at, unsigned bits)
{
    if (bits == 0)
        return;
    const std::uint64_t wide = bits;
    const std::size_t shift = at % 64;
    marks[at / 64] |= wide << shift;
    // Only a letter past the word reaches the next, which the text then has.
    if (shift > 48 && (wide >> (64 - shift)) != 0)
        marks[at / 64 + 1] |= wide >> (64 - shift);
}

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
    if (is_letter(code_point, bmp)) {
        take_turn(t);
        if (!store && t.marks)
            mark(t.marks, i, 1);
    }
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

// Runs of the Basic Multilingual Plane that are all letters, or all not,
// in the scripts most texts beyond ASCII are written in: a character in
// one is told by two comparisons in a vector lane, not looked up by
// itself. Each run is grown from a character in it over Qt's own table,
// so that it can never say other than the table does.
struct VectorRuns {
    static constexpr int most = 16;
    // Each run's first code point less one and last one plus one, moved
    // into signed 16-bit range, as the lanes compare them.
    std::array<short, most> letters_after {}, letters_before {};
    std::array<short, most> others_after {}, others_before {};
    // The same, each in all eight lanes, as the loop reads them.
    alignas(16) std::array<std::array<short, 8>, most> letter_after_lanes {}, letter_before_lanes {};
    alignas(16) std::array<std::array<short, 8>, most> other_after_lanes {}, other_before_lanes {};
    int letter_runs = 0;
    int other_runs = 0;
    // No letter in U+1F000 to U+1FFFF (emoji and other symbols), the
    // four-byte characters most texts hold.
    bool no_letter_in_1f = false;
};

const VectorRuns& vector_runs()
{
    static const VectorRuns runs = [] {
        const std::bitset<0x10000>& bmp = bmp_letters();
        VectorRuns made;
        const auto grow = [&](char32_t seed, bool letter, std::array<short, VectorRuns::most>& after,
                              std::array<short, VectorRuns::most>& before, int& count) {
            if (bmp[seed] != letter)
                return;
            char32_t first = seed;
            char32_t last = seed;
            while (first > 0x81 && bmp[first - 1] == letter)
                --first;
            while (last < 0xFFFE && bmp[last + 1] == letter)
                ++last;
            const auto lane = [](char32_t c) { return static_cast<short>(static_cast<std::uint16_t>(c ^ 0x8000)); };
            for (int k = 0; k < count; ++k) {
                if (after[std::size_t(k)] == lane(first - 1))
                    return; // grown from another seed already
            }
            after[std::size_t(count)] = lane(first - 1);
            before[std::size_t(count)] = lane(last + 1);
            ++count;
        };
        // Accented Latin and the Latin Extended blocks, Greek, Cyrillic,
        // kana, CJK and Hangul: each run costs every such group four
        // instructions a half, so only the big ones are worth their place.
        for (const char32_t seed : {0x00E9, 0x0101, 0x03B1, 0x0436, 0x3042, 0x30AB, 0x4E2D, 0xAC00})
            grow(seed, true, made.letters_after, made.letters_before, made.letter_runs);
        // General punctuation and CJK punctuation.
        for (const char32_t seed : {0x2014, 0x3001})
            grow(seed, false, made.others_after, made.others_before, made.other_runs);
        for (std::size_t k = 0; k < VectorRuns::most; ++k) {
            made.letter_after_lanes[k].fill(made.letters_after[k]);
            made.letter_before_lanes[k].fill(made.letters_before[k]);
            made.other_after_lanes[k].fill(made.others_after[k]);
            made.other_before_lanes[k].fill(made.others_before[k]);
        }
        made.no_letter_in_1f = true;
        for (char32_t c = 0x1F000; c < 0x20000 && made.no_letter_in_1f; ++c)
            made.no_letter_in_1f = !QChar::isLetter(c);
        return made;
    }();
    return runs;
}

// A group of sixteen bytes at `at` (the first at a character's start, with
// `size` bytes of the text from there) told in vector form: whether it is
// valid UTF-8 up to `end`, the start of a character that the group's end
// cuts (16 if none); and which of its characters above ASCII are letters,
// as bits in `letters_above` by their first byte. False when some byte
// before `end` is no valid UTF-8, which the caller then tells one by one.
__attribute__((target("ssse3"), always_inline)) inline bool
classify_group(const unsigned char* at, std::size_t size, __m128i v, const VectorRuns& runs,
               const std::bitset<0x10000>& bmp, unsigned& letters_above, unsigned& end)
{
    const auto splat = [](int c) { return _mm_set1_epi8(static_cast<char>(c)); };
    const __m128i zero = _mm_setzero_si128();
    // 80..BF are below C0 as signed bytes, and ASCII is not.
    const __m128i continuation = _mm_cmplt_epi8(v, splat(0xC0));
    const auto starts = ~static_cast<unsigned>(_mm_movemask_epi8(continuation)) & 0xFFFFu;
    if (starts == 0)
        return false;
    const unsigned last = 31u - unsigned(__builtin_clz(starts));
    const unsigned c = at[last];
    const unsigned last_length = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const unsigned group_end = last + last_length > 16 ? last : 16;
    const unsigned lanes = (1u << group_end) - 1;

    // Each byte's length by its high nibble (0 for a continuation byte);
    // the bytes after a first byte must be continuation bytes, and no other.
    const __m128i length = _mm_shuffle_epi8(_mm_setr_epi8(1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 2, 2, 3, 4),
                                            _mm_and_si128(_mm_srli_epi16(v, 4), splat(0x0F)));
    const __m128i must_continue =
        _mm_or_si128(_mm_or_si128(_mm_cmpgt_epi8(_mm_slli_si128(length, 1), splat(1)),
                                  _mm_cmpgt_epi8(_mm_slli_si128(length, 2), splat(2))),
                     _mm_cmpgt_epi8(_mm_slli_si128(length, 3), splat(3)));
    // No C0, C1 or F5 to FF; after E0 no overlong form, after ED no
    // surrogate, after F0 no overlong form, after F4 nothing past U+10FFFF.
    const __m128i before = _mm_slli_si128(v, 1);
    const auto at_most = [&](int x) { return _mm_cmpeq_epi8(_mm_min_epu8(v, splat(x)), v); };
    const auto at_least = [&](int x) { return _mm_cmpeq_epi8(_mm_max_epu8(v, splat(x)), v); };
    const auto after = [&](int x) { return _mm_cmpeq_epi8(before, splat(x)); };
    __m128i bad = _mm_xor_si128(must_continue, continuation);
    bad = _mm_or_si128(bad, _mm_cmpeq_epi8(_mm_and_si128(v, splat(0xFE)), splat(0xC0)));
    bad = _mm_or_si128(bad, at_least(0xF5));
    bad = _mm_or_si128(bad, _mm_and_si128(after(0xE0), at_most(0x9F)));
    bad = _mm_or_si128(bad, _mm_and_si128(after(0xED), at_least(0xA0)));
    bad = _mm_or_si128(bad, _mm_and_si128(after(0xF0), at_most(0x8F)));
    bad = _mm_or_si128(bad, _mm_and_si128(after(0xF4), at_least(0x90)));
    // The first byte of the character the group's end cuts is tested too:
    // no character before it may run on into it.
    const unsigned tested = group_end < 16 ? (2u << group_end) - 1 : lanes;
    if (static_cast<unsigned>(_mm_movemask_epi8(bad)) & tested)
        return false;

    // The code point of every two- and three-byte character, in 16-bit
    // lanes by its first byte, and whether it lies in one of the runs.
    const __m128i next = _mm_srli_si128(v, 1);
    const __m128i next2 = _mm_srli_si128(v, 2);
    const auto told = [&](__m128i b0, __m128i b1, __m128i b2, __m128i& letter, __m128i& known) {
        const __m128i low6 = _mm_set1_epi16(0x3F);
        const __m128i two = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(b0, _mm_set1_epi16(0x1F)), 6),
                                         _mm_and_si128(b1, low6));
        const __m128i three = _mm_or_si128(
            _mm_or_si128(_mm_slli_epi16(_mm_and_si128(b0, _mm_set1_epi16(0x0F)), 12),
                         _mm_slli_epi16(_mm_and_si128(b1, low6), 6)),
            _mm_and_si128(b2, low6));
        const __m128i is_three = _mm_cmpgt_epi16(b0, _mm_set1_epi16(0xDF));
        const __m128i code = _mm_xor_si128(_mm_or_si128(_mm_and_si128(is_three, three), _mm_andnot_si128(is_three, two)),
                                           _mm_set1_epi16(static_cast<short>(0x8000)));
        const auto lanes_of = [](const std::array<short, 8>& a) {
            return _mm_load_si128(reinterpret_cast<const __m128i*>(a.data()));
        };
        const auto in_run = [&](const std::array<short, 8>& above, const std::array<short, 8>& below) {
            return _mm_and_si128(_mm_cmpgt_epi16(code, lanes_of(above)), _mm_cmplt_epi16(code, lanes_of(below)));
        };
        letter = _mm_setzero_si128();
        for (int k = 0; k < runs.letter_runs; ++k)
            letter = _mm_or_si128(letter, in_run(runs.letter_after_lanes[std::size_t(k)],
                                                 runs.letter_before_lanes[std::size_t(k)]));
        known = letter;
        for (int k = 0; k < runs.other_runs; ++k)
            known = _mm_or_si128(known, in_run(runs.other_after_lanes[std::size_t(k)],
                                               runs.other_before_lanes[std::size_t(k)]));
    };
    __m128i letter_low, known_low, letter_high, known_high;
    told(_mm_unpacklo_epi8(v, zero), _mm_unpacklo_epi8(next, zero), _mm_unpacklo_epi8(next2, zero), letter_low,
         known_low);
    told(_mm_unpackhi_epi8(v, zero), _mm_unpackhi_epi8(next, zero), _mm_unpackhi_epi8(next2, zero), letter_high,
         known_high);
    const __m128i first = _mm_cmpgt_epi8(length, splat(1)); // of two bytes or more
    const __m128i two_or_three = _mm_and_si128(first, _mm_cmplt_epi8(length, splat(4)));
    const __m128i letter = _mm_and_si128(_mm_packs_epi16(letter_low, letter_high), two_or_three);
    __m128i known = _mm_and_si128(_mm_packs_epi16(known_low, known_high), two_or_three);
    if (runs.no_letter_in_1f)
        known = _mm_or_si128(known, _mm_and_si128(_mm_cmpeq_epi8(v, splat(0xF0)), _mm_cmpeq_epi8(next, splat(0x9F))));
    letters_above = static_cast<unsigned>(_mm_movemask_epi8(letter)) & lanes;
    // The rest, from the table one by one.
    for (unsigned rest = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(known, first))) & lanes; rest != 0;
         rest &= rest - 1) {
        const unsigned p = unsigned(__builtin_ctz(rest));
        char32_t code_point = 0;
        detail::decode_utf8(at + p, size - p, code_point);
        letters_above |= unsigned(is_letter(code_point, bmp)) << p;
    }
    end = group_end;
    return true;
}

// Sixteen bytes at a time. Only the turn index carries from one group of
// ASCII to the next, so groups overlap in the processor; a group that holds
// other characters looks each of them up first.
template <bool forward, bool store>
__attribute__((target("ssse3"))) Stop walk_ssse3_loop(unsigned char* bytes, std::size_t size, Turns& t,
                                                       const AsciiTable& table)
{
    const std::bitset<0x10000>& bmp = bmp_letters();
    const VectorRuns& runs = vector_runs();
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
        // Three characters or more above ASCII are told in vector form;
        // fewer, or a group that is no valid UTF-8, one by one, where the
        // group ends before a character that is cut off or invalid, which
        // is then walked by itself.
        unsigned letters_above = 0;
        unsigned end = 16;
        const auto firsts =
            high & ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(char(0xC0)))));
        const unsigned but_one = firsts & (firsts - 1);
        const bool told = (but_one & (but_one - 1)) != 0 // three or more
                          && classify_group(bytes + i, size - i, v, runs, bmp, letters_above, end);
        for (unsigned rest = told ? 0 : high; rest != 0;) {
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
        if (!store && t.marks)
            mark(t.marks, i, letters_above);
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

// A text a count has marked, sixteen bytes at a time from its first and
// none looked at twice: which bytes are letters above ASCII the marks say,
// and the rest of a character takes no turn and never moves.
template <bool forward>
__attribute__((target("ssse3"))) void walk_marked_ssse3(unsigned char* bytes, std::size_t size,
                                                         const std::uint64_t* marks, Turns& t)
{
    Turns local = t;
    const __m128i all_lanes = _mm_set1_epi8(-1);
    const __m128i low_high = _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1);
    const __m128i lane_bit = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, char(128), 1, 2, 4, 8, 16, 32,
                                           64, char(128));
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16) {
        const auto above = static_cast<unsigned>(marks[i / 64] >> (i % 64)) & 0xFFFFu;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i bits = _mm_shuffle_epi8(_mm_cvtsi32_si128(int(above)), low_high);
        walk_group<forward, true>(bytes + i, v, all_lanes,
                                  _mm_cmpeq_epi8(_mm_and_si128(bits, lane_bit), lane_bit), local);
    }
    t = local;
}

#endif

// The same, a byte at a time: the portable loop, and the end of the text.
void walk_marked_portable(unsigned char* bytes, std::size_t from, std::size_t size,
                          const std::uint64_t* marks, Turns& t, const AsciiTable& table)
{
    for (std::size_t i = from; i < size; ++i) {
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            bytes[i] = table[t.turns[t.turn]][b];
            if (is_latin_byte(b))
                take_turn(t);
        } else if ((marks[i / 64] >> (i % 64)) & 1) {
            take_turn(t);
        }
    }
}

#ifdef CIPHER_UTF8_SSSE3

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

void Utf8Walk::walk_marked(char* data, std::size_t size, const std::uint64_t* marks)
{
    auto* bytes = reinterpret_cast<unsigned char*>(data);
    Turns t {turns_.data(), period_, turn_};
    const AsciiTable& table = ascii_table(direction_);
    std::size_t done = 0;
#ifdef CIPHER_UTF8_SSSE3
    if (loop_ == Loop::Fastest && have_ssse3()) {
        if (direction_ == Direction::Forward)
            walk_marked_ssse3<true>(bytes, size, marks, t);
        else
            walk_marked_ssse3<false>(bytes, size, marks, t);
        done = size / 16 * 16;
    }
#endif
    walk_marked_portable(bytes, done, size, marks, t, table);
    turn_ = t.turn;
    walked_ += size;
}

Utf8Count count_utf8_letters(const char* data, std::size_t size, Utf8Walk::Loop loop,
                             std::uint64_t* marks)
{
    // The key is of no matter: a turn index that never wraps within reach.
    static const unsigned char no_key[1] = {0};
    Turns t {no_key, std::numeric_limits<std::size_t>::max(), 0};
    t.marks = marks;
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
