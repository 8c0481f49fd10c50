#include "cipher_stream.h"

#include "output.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quindle::cli {

CipherPieces::CipherPieces(Input& input, const std::vector<int>& key_digits,
                           cipher::Direction direction, std::size_t block_size)
    : input_(input), walk_(key_digits, direction), buffer_(qsizetype(block_size), Qt::Uninitialized)
{
}

QByteArrayView CipherPieces::next()
{
    if (ended_)
        return {};
    std::size_t got = 0;
    try {
        got = input_.read(buffer_.data(), std::size_t(buffer_.size()));
    } catch (const Refusal& refusal) {
        failure_ = refusal;
        ended_ = true;
        return {};
    }
    const bool valid = got > 0 ? walk_.walk(buffer_.data(), got) : walk_.finish();
    if (valid) {
        ended_ = got == 0;
        read_ += got;
        return QByteArrayView(buffer_.constData(), qsizetype(got));
    }
    failure_ = Refusal(exit_data, QStringLiteral("%1: not valid UTF-8 at byte %2")
                                      .arg(input_.name())
                                      .arg(walk_.bad_offset()));
    ended_ = true;
    // What came before the bad byte, as a filter gives it; a cut character
    // at the end was given with its block already.
    const std::uint64_t bad = walk_.bad_offset();
    const std::size_t before = bad > read_ ? std::size_t(bad - read_) : 0;
    return QByteArrayView(buffer_.constData(), qsizetype(std::min(before, got)));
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
        if (!write_file(*output, pieces)) {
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
