/*
 * Writes bytes to the standard output or to a file, and turns what goes wrong into exceptions.
 * write_file leaves the writing to safe_write_new_file and maps its WriteFailure to a message and
 * a status. A source that ended early is reported by returning false instead, as the source knows
 * the reason.
 */
#include "output.h"

#include "exit_status.h"

#include <cerrno>
#include <unistd.h>

namespace quindle::cli {

void write_standard_output(QByteArrayView bytes)
{
    // One write may take only a part: if 60 of 100 bytes go out, the next round writes 40 from
    // offset 60.
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + at, std::size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        // EPIPE can be seen here because main ignores SIGPIPE, which would otherwise end the
        // process.
        if (n < 0 && errno == EPIPE)
            throw ClosedPipe();
        // Zero is treated as a failure too, since going on might never end. It sets no errno, so
        // EIO stands in for it.
        if (n <= 0) {
            throw Refusal(exit_io, QStringLiteral("standard output: cannot write: %1")
                                       .arg(qt_error_string(n < 0 ? errno : EIO)));
        }
        at += n;
    }
}

bool write_file(const QString& path, ByteSource& source)
{
    const std::optional<WriteFailure> failure = safe_write_new_file(path, source);
    if (!failure)
        return true;
    // Comes first because the fault lies with the source, not with the file, and the messages
    // below would mislead.
    if (failure->not_whole)
        return false;
    const QString why = qt_error_string(failure->error);
    // The special cases go before the general one at the end, so that the message names the cause
    // and not just the system's error text.
    if (failure->in_place_only) {
        throw Refusal(exit_cannot_create,
                      QStringLiteral("%1: not replaced: a new file could not keep what the old one "
                                     "is (its other hard links, owner, group or attributes), and "
                                     "it is never overwritten in place")
                          .arg(path));
    }
    if (failure->not_regular)
        throw Refusal(exit_cannot_create, QStringLiteral("%1: is no regular file").arg(path));
    if (failure->immutable || failure->append_only) {
        throw Refusal(exit_cannot_create,
                      QStringLiteral("%1: is marked %2 and cannot be replaced")
                          .arg(path, failure->immutable ? QStringLiteral("immutable")
                                                        : QStringLiteral("append-only")));
    }
    if (failure->making_new_file) {
        // Without a folder the "in" part drops out of the message.
        const QString folder = failure->folder.isEmpty() ? QString()
                                   : QStringLiteral(" in %1").arg(QString::fromLocal8Bit(failure->folder));
        throw Refusal(exit_cannot_create,
                      QStringLiteral("%1: cannot make a new file%2: %3").arg(path, folder, why));
    }
    // A failure on the way (a full disk, a failing device) is one of
    // writing; any other, such as a missing folder, one of making the file.
    const bool on_the_way = failure->error == ENOSPC || failure->error == EDQUOT
                            || failure->error == EIO || failure->error == EFBIG;
    throw Refusal(on_the_way ? exit_io : exit_cannot_create,
                  QStringLiteral("%1: cannot write: %2; the old file is as it was").arg(path, why));
}

} // namespace quindle::cli
