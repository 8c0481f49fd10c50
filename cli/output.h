// Where a command's bytes go: a descriptor, written as they come, or a file
// that is replaced only once all of them are written.
#pragma once

#include "safe_write.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quindle::cli {

// Writes all of `bytes` to the descriptor `fd`, named `name` in a message,
// waiting for room where the descriptor does not wait by itself. Throws
// ClosedPipe when its reader went away, a Refusal with exit_io for any other
// failure.
void write_to(int fd, const QString& name, QByteArrayView bytes);

// Writes all of `bytes` to the standard output, as write_to() does.
void write_standard_output(QByteArrayView bytes);

// The output of encode and decode, as -o names it. Everything but a regular
// file named by its own path is written through a descriptor, in order and
// with that descriptor's own flags (O_APPEND kept): the standard output (no
// -o, or -o -), a path that names a descriptor of this process
// (/dev/stdout, /dev/fd/N, /proc/self/fd/N, or a link to one), and a file
// that is no regular file (a pipe, a terminal, a device). A regular file is
// replaced through the safe writer, so that a failure leaves it as it was.
class Output {
public:
    // Throws a Refusal with exit_cannot_create for a descriptor not open for
    // writing, or a file that cannot be opened.
    explicit Output(const std::optional<QString>& path);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // The descriptor written through, or -1 for a file to replace.
    int descriptor() const { return fd_; }
    // The output's name in a message: its path, or "standard output".
    const QString& name() const { return name_; }

    // Writes to the descriptor, as write_to() does.
    void write(QByteArrayView bytes) const { write_to(fd_, name_, bytes); }
    // Closes a file this opened, reporting what a delayed write brings as
    // write() does.
    void close();

private:
    int fd_ = -1;
    bool owned_ = false;
    QString name_;
};

// Makes the pieces of `source` the new content of `path` through the safe
// writer, which never writes in place: on any failure the old file stays as
// it was. `watcher` hears of the copies it names. Returns false when the
// source ended not whole (it says why); throws a Refusal for the file's
// failures.
bool write_file(const QString& path, ByteSource& source, CopyWatcher* watcher = nullptr);

} // namespace quindle::cli
