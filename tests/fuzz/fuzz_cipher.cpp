// Fuzzes the cipher. The input's first byte says how many UTF-16 units of
// the rest form the key text; the next two bytes (little-endian) say, modulo
// 2048, how many filler letters go before the text, and by their top five
// bits how long the pieces are that the text is also walked in; the
// remaining units are the text. Any UTF-16 is fair, unpaired surrogates
// included. The same bytes, read as UTF-8 of any kind, go through the
// command line's walk too.
//
// The fast walk goes in blocks of 1024 units, eight units at a time, and is
// held against a plain walk one code point at a time. The filler lets a
// short input put what it holds on any block edge, where a long one would
// take many more runs to find the same. The walk in pieces runs them on one
// thread and one way: what it adds, the cuts and each piece's place in the
// key, is the same on one thread as on many and either way, and starting
// threads on every run would slow the fuzzer down many times.
#include "cipher.h"
#include "shift_in_pieces.h"
#include "walk_block.h"
#include "walk_utf8.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

// The checks below are the oracle, not the code under test: coverage of
// them would only slow each run down.
#define ORACLE __attribute__((no_sanitize("coverage")))

namespace {

constexpr std::size_t filler_limit = 2048;

// The pieces' lengths: every one up to 16 units, where cuts fall on each
// kind of character in turn, then some across the vector groups and blocks.
constexpr qsizetype piece_units_of[32] = {1,  2,  3,  4,  5,  6,   7,   8,   9,    10,   11,
                                          12, 13, 14, 15, 16, 17,  23,  31,  33,   63,   64,
                                          65, 127, 255, 511, 513, 1000, 1023, 1024, 1025, 4000};

using Units = std::vector<char16_t>;

// Says which check failed, for the log; the input itself is what the
// fuzzer writes out.
ORACLE void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_cipher: %s\n", what);
        std::abort();
    }
}

ORACLE bool is_high(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
ORACLE bool is_low(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

ORACLE bool is_latin_lower(char16_t c) { return c >= u'a' && c <= u'z'; }
ORACLE bool is_latin_upper(char16_t c) { return c >= u'A' && c <= u'Z'; }

ORACLE std::size_t code_points(const char16_t* text, std::size_t n)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (is_high(text[i]) && i + 1 < n && is_low(text[i + 1]))
            ++i;
        ++count;
    }
    return count;
}

// What holds whatever the key: Latin letters stay Latin letters of their
// case, and every other unit stays as it was.
ORACLE void check_only_latin_letters_move(const Units& text, const QString& enciphered)
{
    const std::size_t n = text.size();
    check(std::size_t(enciphered.size()) == n, "the length changed");
    const char16_t* moved_units = reinterpret_cast<const char16_t*>(enciphered.utf16());
    check(code_points(moved_units, n) == code_points(text.data(), n),
          "the number of code points changed");
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t plain = text[i];
        const char16_t moved = moved_units[i];
        if (is_latin_lower(plain))
            check(is_latin_lower(moved), "a small letter left its case");
        else if (is_latin_upper(plain))
            check(is_latin_upper(moved), "a capital left its case");
        else
            check(moved == plain, "a unit that is no Latin letter changed");
    }
}

struct Walked {
    Units text;
    std::size_t letters = 0;
};

// The walk as the cipher is defined: code point by code point, each letter
// taking the next digit of the key.
ORACLE Walked plain_walk(const Units& text, const std::vector<int>& key,
                         cipher::Direction direction)
{
    Walked out;
    out.text = text;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool pair = is_high(text[i]) && i + 1 < n && is_low(text[i + 1]);
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i];
        if (!QChar::isLetter(c)) {
            i += pair;
            continue;
        }
        const int d = key[out.letters++ % key.size()];
        if (pair) // no letter beyond the Basic Multilingual Plane moves
            ++i;
        else
            out.text[i] = static_cast<char16_t>(
                cipher::shift_char(c, direction == cipher::Direction::Forward ? d : -d));
    }
    return out;
}

ORACLE bool same_units(const char16_t* a, std::size_t n, const Units& b)
{
    return n == b.size() && (n == 0 || std::memcmp(a, b.data(), n * sizeof(char16_t)) == 0);
}

ORACLE bool same_units(const QString& a, const Units& b)
{
    return same_units(reinterpret_cast<const char16_t*>(a.utf16()), std::size_t(a.size()), b);
}

// The vector and the portable loop over the whole text as one block: each
// must give the plain walk's result and its count of letters.
ORACLE void check_block_paths(const Units& text, const std::vector<int>& key,
                              cipher::Direction direction, const Walked& expected)
{
    const std::size_t n = text.size();
    std::vector<unsigned char> turns(n + 16);
    for (std::size_t j = 0; j < turns.size(); ++j)
        turns[j] = static_cast<unsigned char>(key[j % key.size()]);
    Units fast(n), portable(n);
    const std::size_t fast_letters =
        cipher::detail::walk_block(text.data(), fast.data(), n, turns.data(), direction);
    const std::size_t portable_letters =
        cipher::detail::walk_block_portable(text.data(), portable.data(), n, turns.data(),
                                            direction);
    check(same_units(fast.data(), n, expected.text) && fast_letters == expected.letters,
          "the vector block walk differs from the plain walk");
    check(same_units(portable.data(), n, expected.text) && portable_letters == expected.letters,
          "the portable block walk differs from the plain walk");
}

// The input's text bytes as UTF-8, valid or not, through the command
// line's walk: its vector loop, which tells characters above ASCII sixteen
// bytes at a time, against its portable loop, one character at a time, in
// one block and in blocks of `piece` bytes; the letter count against both.
ORACLE void check_utf8_walk(const std::uint8_t* data, std::size_t size, const std::vector<int>& key,
                            std::size_t piece)
{
    if (size == 0)
        return;
    struct Result {
        std::vector<char> bytes;
        bool whole;
        std::uint64_t bad;
    };
    const auto walk = [&](cipher::Utf8Walk::Loop loop, std::size_t block) {
        Result r {std::vector<char>(data, data + size), true, 0};
        cipher::Utf8Walk walker(key, cipher::Direction::Forward, loop, size);
        for (std::size_t at = 0; at < size && r.whole; at += block)
            r.whole = walker.walk(r.bytes.data() + at, std::min(block, size - at));
        r.whole = r.whole && walker.finish();
        r.bad = r.whole ? 0 : walker.bad_offset();
        if (!r.whole) // past a bad byte the bytes stay as they were
            check(std::memcmp(r.bytes.data() + r.bad, data + r.bad, size - r.bad) == 0,
                  "the UTF-8 walk changed bytes past a bad one");
        return r;
    };
    const Result portable = walk(cipher::Utf8Walk::Loop::Portable, std::max<std::size_t>(size, 1));
    for (const std::size_t block : {std::max<std::size_t>(size, 1), piece}) {
        const Result fast = walk(cipher::Utf8Walk::Loop::Fastest, block);
        check(fast.whole == portable.whole && fast.bad == portable.bad,
              "the UTF-8 walk's loops refuse differently");
        check(std::memcmp(fast.bytes.data(), portable.bytes.data(), portable.whole ? size : portable.bad) == 0,
              "the UTF-8 walk's loops differ");
    }
    const auto* bytes = reinterpret_cast<const char*>(data);
    const cipher::Utf8Count fast = cipher::count_utf8_letters(bytes, size);
    const cipher::Utf8Count slow = cipher::count_utf8_letters(bytes, size, cipher::Utf8Walk::Loop::Portable);
    check(fast.whole == portable.whole && slow.whole == portable.whole
              && (portable.whole || (fast.bad_offset == portable.bad && slow.bad_offset == portable.bad)),
          "the letter count refuses otherwise than the walk");
    check(fast.letters == slow.letters, "the letter count's loops differ");
    if (!portable.whole)
        return;
    // A valid text walked from the count's marks, by either loop.
    for (const auto loop : {cipher::Utf8Walk::Loop::Fastest, cipher::Utf8Walk::Loop::Portable}) {
        std::vector<std::uint64_t> marks(cipher::utf8_mark_words(size), 0);
        check(cipher::count_utf8_letters(bytes, size, loop, marks.data()).letters == slow.letters,
              "the letter count differs when it marks");
        std::vector<char> marked(data, data + size);
        cipher::Utf8Walk walker(key, cipher::Direction::Forward, loop, size);
        walker.walk_marked(marked.data(), size, marks.data());
        check(marked == portable.bytes, "the walk from marks differs from the walk");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::size_t units = (size - 3) / 2;
    const std::size_t key_units = std::min<std::size_t>(data[0], units);
    const std::size_t lengths = data[1] | std::size_t(data[2]) << 8;
    const std::size_t filler = lengths % filler_limit;
    // At most so many pieces: each costs a call or two, many times the
    // work on a short one, and a long text of short pieces would take the
    // fuzzer's time from other inputs.
    const qsizetype most_pieces = 256;
    Units key_text(key_units);
    Units text(filler + units - key_units, u'a');
    // memcpy wants real pointers even for no bytes, and an empty vector has none.
    if (key_units > 0)
        std::memcpy(key_text.data(), data + 3, key_units * 2);
    if (units > key_units)
        std::memcpy(text.data() + filler, data + 3 + key_units * 2, (units - key_units) * 2);

    std::vector<int> key;
    try {
        key = cipher::parse_key_digits(QStringView(key_text.data(), qsizetype(key_units)));
    } catch (const cipher::KeyWithoutDigits& error) {
        check(std::strcmp(error.what(), "Key must contain digits") == 0,
              "a key was refused with other words");
        return 0;
    } catch (const std::invalid_argument&) {
        check(false, "a key was refused with another error");
    }
    check(!key.empty(), "a key without digits");
    for (int d : key)
        check(d >= 0 && d <= 9, "a key digit outside 0..9");

    const QStringView view(text.data(), qsizetype(text.size()));
    const qsizetype piece_units =
        std::max(piece_units_of[lengths >> 11], (view.size() + most_pieces - 1) / most_pieces);
    const Walked forward = plain_walk(text, key, cipher::Direction::Forward);
    const Walked backward = plain_walk(text, key, cipher::Direction::Backward);
    const QString enciphered = cipher::shift_by_key(view, key, cipher::Direction::Forward);
    check_only_latin_letters_move(text, enciphered);
    check(same_units(enciphered, forward.text), "enciphering differs from the plain walk");
    check(same_units(cipher::shift_by_key(view, key, cipher::Direction::Backward), backward.text),
          "deciphering differs from the plain walk");
    check(cipher::shift_by_key(enciphered, key, cipher::Direction::Backward) == view,
          "deciphering did not restore the text");
    // The count that places each piece in the key; the portable count, as
    // slow here as a walk, is left to the unit tests.
    check(cipher::detail::count_letters(text.data(), text.size()) == forward.letters,
          "the letter count differs from the plain walk");
    check(same_units(cipher::detail::shift_by_key_in_pieces(view, key, cipher::Direction::Forward,
                                                            piece_units, 1),
                     forward.text),
          "enciphering in pieces differs from the plain walk");
    check_block_paths(text, key, cipher::Direction::Forward, forward);
    check_block_paths(text, key, cipher::Direction::Backward, backward);
    const std::size_t text_at = 3 + key_units * 2;
    check_utf8_walk(data + text_at, size - text_at, key, std::size_t(piece_units_of[lengths >> 11]));
    return 0;
}
