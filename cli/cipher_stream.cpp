#include "cipher_stream.h"

#include "output.h"
#include "signal_cleanup.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quindle::cli {

CipherPieces::CipherPieces(Input& input, const std::vector<int>& key_digits,
                           cipher::Direction direction, std::size_t block_size)
    : input_(input),
      walk_(key_digits, direction),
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

void run_cipher(Input& input, const std::optional<QString>& output,
                const std::vector<int>& key_digits, cipher::Direction direction)
{
    CipherPieces pieces(input, key_digits, direction);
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

} // namespace quindle::cli
