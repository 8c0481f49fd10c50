// The keyed walk over UTF-8 bytes as they come, a block at a time, for
// texts too big to hold: the same cipher as shift_by_key, letter for letter.
// Qt Core only.
#pragma once

#include "cipher.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cipher {

// Enciphers a UTF-8 text in place as its blocks come, of any size: every
// Unicode letter takes the next key digit, only a to z and A to Z move, and
// every other byte (CR, a byte order mark, NUL) stays as it is. A letter
// cut by a block's end takes its one turn when its last byte comes.
class Utf8Walk {
public:
    // The loop that walks: the fastest the processor has, or the one
    // without vector instructions that runs where it has none (for tests).
    enum class Loop { Fastest, Portable };

    // Throws KeyWithoutDigits when `key_digits` is empty. The text's first
    // letter takes the key's digit at turn `start_letter`, counted from 0, as
    // if so many letters had come before it.
    Utf8Walk(const std::vector<int>& key_digits, Direction direction, Loop loop = Loop::Fastest,
             std::uint64_t start_letter = 0);

    // Starts over on another text, whose first letter takes turn
    // `start_letter`: a piece of a longer text, its offsets its own.
    void restart(std::uint64_t start_letter);

    // Walks the next `size` bytes of the text. False at the first byte that
    // starts no valid UTF-8 character (bad_offset() says where); the bytes
    // from there on are left as they were, and the walk stays failed.
    bool walk(char* bytes, std::size_t size);

    // Walks the next `size` bytes, a whole valid text or piece of one
    // that count_utf8_letters marked in `marks`, without telling a
    // character again: the same bytes as walk() gives them.
    void walk_marked(char* bytes, std::size_t size, const std::uint64_t* marks);

    // Whether the text may end here: false when its last character was cut
    // off, bad_offset() then being that character's first byte.
    bool finish();

    // The offset, from the text's first byte, of the first byte that starts
    // no valid character.
    std::uint64_t bad_offset() const { return bad_offset_; }

    // How many bytes of a character that the last block's end cut have come
    // so far (0 to 3, of this block and those before): the rest is to come.
    std::size_t cut_bytes() const { return pending_size_; }

private:
    bool complete_pending(const unsigned char* bytes, std::size_t size, std::size_t& used);
    std::size_t walk_scalar(unsigned char* bytes, std::size_t from, std::size_t to,
                            std::size_t size);

    // The key repeated to a multiple of its length of at least 16, and 16
    // more turns, so that any 16 letters from any turn are read at once.
    std::vector<unsigned char> turns_;
    std::size_t period_ = 0;
    std::size_t turn_ = 0; // the next letter's place in turns_, below period_
    Direction direction_;
    Loop loop_;
    std::uint64_t walked_ = 0; // bytes of the text before the block being walked
    // A character cut by the last block's end: its bytes so far.
    std::array<unsigned char, 4> pending_ {};
    std::size_t pending_size_ = 0;
    bool failed_ = false;
    std::uint64_t bad_offset_ = 0;
};

// What count_utf8_letters finds in a whole text.
struct Utf8Count {
    std::uint64_t letters = 0; // turns of the key, up to bad_offset
    bool whole = true;         // valid UTF-8 to its end, no character cut
    std::size_t bad_offset = 0; // where it is not: as Utf8Walk's bad_offset()
};

// How many letters (turns of the key, as Utf8Walk takes them) the complete
// text `bytes` holds, reading it only: what places a piece of a long text
// in the key before the pieces are walked side by side. With `marks`
// (size / 64 + 1 words, all zero), the first byte of each letter above
// ASCII is marked there, one bit a byte, for Utf8Walk::walk_marked, up to
// bad_offset.
Utf8Count count_utf8_letters(const char* bytes, std::size_t size,
                             Utf8Walk::Loop loop = Utf8Walk::Loop::Fastest,
                             std::uint64_t* marks = nullptr);

// How many words count_utf8_letters marks for a text of `size` bytes.
constexpr std::size_t utf8_mark_words(std::size_t size) { return size / 64 + 1; }

namespace detail {

// How many bytes the UTF-8 character at `bytes` takes, if all `size` bytes
// given of it are right so far: its length (its code point in `code_point`)
// when whole, 0 when more bytes must come, -1 when it is no valid start of
// a character (Unicode's table of well-formed sequences: no overlong form,
// no surrogate, nothing past U+10FFFF).
int decode_utf8(const unsigned char* bytes, std::size_t size, char32_t& code_point);

} // namespace detail

} // namespace cipher
