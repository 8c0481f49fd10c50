// encode and decode: the input enciphered a block at a time, so that a text
// of any size takes the same little memory.
#pragma once

#include "exit_status.h"
#include "input.h"
#include "safe_write.h"
#include "walk_utf8.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace quindle::cli {

// Big enough that a read costs little beside the walk, small enough to stay
// in the processor's cache.
inline constexpr std::size_t cipher_block_size = 128 * 1024;

// The input's blocks, each enciphered when it is asked for: the pieces of
// the output file, or of the standard output.
class CipherPieces final : public ByteSource {
public:
    // Throws KeyWithoutDigits for an empty key. The text's first letter
    // takes the key's digit at turn `start_letter`.
    CipherPieces(Input& input, const std::vector<int>& key_digits, cipher::Direction direction,
                 std::size_t block_size = cipher_block_size, std::uint64_t start_letter = 0);

    // Pieces are made once: a rewind before the first is all there can be.
    void rewind() override {}
    // The next block enciphered, but for a character that its end cut,
    // which comes at the start of the next piece once it is whole (a piece
    // holds a block and up to three bytes more); at the first byte that is
    // no UTF-8, the bytes before it, and then nothing (failure() says
    // where); empty at the end. So nothing past the offset a failure names
    // is ever given.
    QByteArrayView next() override;
    bool whole() const override { return !failure_; }
    // The pieces are not kept, so they cannot be measured ahead.
    std::optional<qint64> measure() override { return std::nullopt; }

    // Why the input was refused, once a piece came back empty.
    const std::optional<Refusal>& failure() const { return failure_; }

private:
    // The most bytes of a cut character held back: all but its last.
    static constexpr std::size_t most_held = 3;

    Input& input_;
    cipher::Utf8Walk walk_;
    std::size_t block_size_;
    // Room for the held bytes, then a block.
    QByteArray buffer_;
    std::array<char, most_held> held_ {};
    std::size_t held_size_ = 0;
    std::uint64_t read_ = 0; // the input's bytes read before the block in buffer_
    bool ended_ = false;
    std::optional<Refusal> failure_;
};

// What encode and decode are asked for, beside the input and output.
struct CipherSettings {
    std::vector<int> key_digits;
    cipher::Direction direction = cipher::Direction::Forward;
    // The turn of the key the text's first letter takes.
    std::uint64_t start_letter = 0;
    // 1: one block after the other on this thread alone.
    int threads = 1;
};

// Enciphers (or deciphers) all of `input` into `output`, as -o names it
// (the standard output when there is none; see Output). Throws a Refusal
// for every failure, ClosedPipe for a reader that went away.
void run_cipher(Input& input, const std::optional<QString>& output, const CipherSettings& settings);

// count-letters: how many letters (turns of the key) `input` holds, as a
// line. Throws a Refusal for text that is not UTF-8, or a read that fails.
QByteArray count_letters_text(Input& input, int threads);

} // namespace quindle::cli
