#include "cipher_stream.h"

#include "output.h"
#include "parallel_cipher.h"
#include "signal_cleanup.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quindle::cli {

CipherPieces::CipherPieces(Input& input, const std::vector<int>& key_digits,
                           cipher::Direction direction, std::size_t block_size,
                           std::uint64_t start_letter)
    : input_(input),
      walk_(key_digits, direction, cipher::Utf8Walk::Loop::Fastest, start_letter),
      block_size_(block_size),
      buffer_(qsizetype(most_held + block_size), Qt::Uninitialized)
{
}

QByteArrayView CipherPieces::next()
{
    while (!ended_) {
        char* const block = buffer_.data() + most_held;
        std::size_t got = 0;
        try {
            got = input_.read(block, block_size_);
        } catch (const Refusal& refusal) {
            failure_ = refusal;
            ended_ = true;
            return {};
        }
        // The bytes held back of a cut character go just before the block
        // that may complete it, and the piece starts with them.
        char* const start = block - held_size_;
        std::copy_n(held_.data(), held_size_, start);
        const std::size_t size = held_size_ + got;
        const std::uint64_t start_offset = read_ - held_size_;
        read_ += got;
        held_size_ = 0;
        const bool valid = got > 0 ? walk_.walk(block, got) : walk_.finish();
        if (!valid) {
            failure_ = Refusal(exit_data, QStringLiteral("%1: not valid UTF-8 at byte %2")
                                              .arg(input_.name())
                                              .arg(walk_.bad_offset()));
            ended_ = true;
            // What came before the bad byte, as a filter gives it.
            const std::uint64_t bad = walk_.bad_offset();
            const std::uint64_t before = bad > start_offset ? bad - start_offset : 0;
            return QByteArrayView(start, qsizetype(std::min<std::uint64_t>(before, size)));
        }
        if (got == 0) {
            ended_ = true;
            return {};
        }
        held_size_ = walk_.cut_bytes();
        std::copy_n(start + size - held_size_, held_size_, held_.data());
        if (size > held_size_)
            return QByteArrayView(start, qsizetype(size - held_size_));
        // A short read that brought only part of a character: read on.
    }
    return {};
}

namespace {

// Whether writing to `out` would feed what `in` has still to read, as
// `encode FILE >> FILE` would: the same regular file, with bytes left to
// read and each write landing past the place of the reading (at the end,
// for a descriptor that appends). Each block read would then bring another,
// until the disk is full. A write that trails the reading, as `1<>FILE`
// gives it, only changes what was read already.
bool feeds_itself(int in, int out)
{
    struct stat input {};
    struct stat output {};
    if (::fstat(in, &input) != 0 || ::fstat(out, &output) != 0 || !S_ISREG(input.st_mode)
        || input.st_dev != output.st_dev || input.st_ino != output.st_ino)
        return false;
    const off_t read_at = ::lseek(in, 0, SEEK_CUR);
    if (read_at < 0 || read_at >= input.st_size)
        return false;
    const int flags = ::fcntl(out, F_GETFL);
    const off_t written_at = flags != -1 && (flags & O_APPEND) ? input.st_size : ::lseek(out, 0, SEEK_CUR);
    return written_at > read_at;
}

} // namespace

namespace {

// Writes the pieces where -o says, throwing the first failure of either.
template <typename Pieces>
void write_pieces(Input& input, const std::optional<QString>& output, Pieces& pieces)
{
    Output out(output);
    if (out.descriptor() < 0) {
        SignalCleanup cleanup;
        if (!write_file(*output, pieces, &cleanup)) {
            throw pieces.failure() ? *pieces.failure()
                                   : Refusal(exit_io, QStringLiteral("%1: not written: its text "
                                                                     "could not be made")
                                                          .arg(*output));
        }
        return;
    }
    if (feeds_itself(input.descriptor(), out.descriptor()))
        throw Refusal(exit_cannot_create, QStringLiteral("%1: input file is output file").arg(input.name()));
    for (QByteArrayView piece = pieces.next(); !piece.isEmpty(); piece = pieces.next())
        out.write(piece);
    out.close();
    if (pieces.failure())
        throw *pieces.failure();
}

} // namespace

void run_cipher(Input& input, const std::optional<QString>& output, const CipherSettings& settings)
{
    if (settings.threads <= 1) {
        CipherPieces pieces(input, settings.key_digits, settings.direction, cipher_block_size,
                            settings.start_letter);
        write_pieces(input, output, pieces);
        return;
    }
    ParallelPieces pieces(input, settings.key_digits, settings.direction, settings.start_letter,
                          settings.threads);
    write_pieces(input, output, pieces);
}

QByteArray count_letters_text(Input& input, int threads)
{
    ParallelPieces pieces(input, {0}, cipher::Direction::Forward, 0, threads, ParallelPieces::Mode::Count);
    const std::optional<std::uint64_t> letters = pieces.count();
    if (!letters)
        throw *pieces.failure();
    return QByteArray::number(quint64(*letters)) + '\n';
}

} // namespace quindle::cli
