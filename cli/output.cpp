#include "output.h"

#include "exit_status.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quindle::cli {

namespace {

// As many links as the kernel follows in one path.
constexpr int most_links_followed = 40;

std::optional<int> descriptor_number(const QByteArray& name)
{
    if (name.isEmpty() || name.size() > 9 || (name.size() > 1 && name[0] == '0'))
        return std::nullopt;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    return name.toInt();
}

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `folder` is this process's folder of descriptors in /proc, under
// any name (/dev/fd, /proc/self/fd, /proc/PID/fd, or a link to one).
bool is_descriptor_folder(const QByteArray& folder)
{
    if (folder == "/dev/fd" || folder == "/proc/self/fd" || folder == "/proc/thread-self/fd")
        return true;
    struct stat info {};
    if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    for (const char* own : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        struct stat fds {};
        if (::stat(own, &fds) == 0 && same_file(info, fds))
            return true;
    }
    return false;
}

// The descriptor of this process that `path` names, following its links
// as the kernel would: /dev/stdin, /dev/stdout, /dev/stderr, N in /dev/fd
// or /proc/self/fd, or a chain of links that leads to one of them. The usual
// names are known as such, so that they also work where there is no /proc
// (a container, a chroot). Opening such a path would make a new open file
// of what it leads to, without the descriptor's offset and O_APPEND, and
// replacing it would put another file in place of what a shell opened.
std::optional<int> named_descriptor(const QByteArray& path)
{
    QByteArray at = path;
    for (int followed = 0; followed <= most_links_followed; ++followed) {
        static constexpr const char* standard[] = {"/dev/stdin", "/dev/stdout", "/dev/stderr"};
        for (int fd = 0; fd < 3; ++fd) {
            if (at == standard[fd])
                return fd;
        }
        const qsizetype slash = at.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : at.left(slash);
        if (const std::optional<int> fd = descriptor_number(at.mid(slash + 1)); fd && is_descriptor_folder(folder))
            return fd;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(at.constData(), target.data(), std::size_t(target.size()));
        if (n <= 0 || n == target.size())
            return std::nullopt;
        target.truncate(n);
        at = target.startsWith('/') ? target : folder + '/' + target;
    }
    return std::nullopt;
}

} // namespace

void write_to(int fd, const QString& name, QByteArrayView bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, std::size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A descriptor another program made non-blocking: wait as a
            // blocking one would.
            pollfd room {fd, POLLOUT, 0};
            if (::poll(&room, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        if (n < 0 && errno == EPIPE)
            throw ClosedPipe();
        if (n <= 0) {
            throw Refusal(exit_io, QStringLiteral("%1: cannot write: %2")
                                       .arg(name, qt_error_string(n < 0 ? errno : EIO)));
        }
        at += n;
    }
}

void write_standard_output(QByteArrayView bytes)
{
    write_to(STDOUT_FILENO, QStringLiteral("standard output"), bytes);
}

Output::Output(const std::optional<QString>& path)
{
    if (!path || *path == u"-") {
        fd_ = STDOUT_FILENO;
        name_ = QStringLiteral("standard output");
        return;
    }
    name_ = *path;
    const QByteArray encoded = QFile::encodeName(*path);
    if (const std::optional<int> fd = named_descriptor(encoded)) {
        const int flags = ::fcntl(*fd, F_GETFL);
        if (flags == -1 || (flags & O_ACCMODE) == O_RDONLY) {
            throw Refusal(exit_cannot_create,
                          QStringLiteral("%1: cannot write: %2").arg(name_, qt_error_string(EBADF)));
        }
        fd_ = *fd;
        return;
    }
    struct stat info {};
    if (::stat(encoded.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return; // replaced, or made, by the safe writer
    // Opening a named pipe waits for its reader, as a shell's redirection does.
    int fd = -1;
    do {
        fd = ::open(encoded.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        throw Refusal(exit_cannot_create,
                      QStringLiteral("%1: cannot open: %2").arg(name_, qt_error_string(errno)));
    }
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        ::close(fd); // a regular file by now: replaced after all
        return;
    }
    fd_ = fd;
    owned_ = true;
}

Output::~Output()
{
    if (owned_)
        ::close(fd_);
}

void Output::close()
{
    if (!owned_)
        return;
    owned_ = false;
    if (::close(fd_) != 0 && errno != EINTR)
        throw Refusal(exit_io, QStringLiteral("%1: cannot write: %2").arg(name_, qt_error_string(errno)));
}

bool write_file(const QString& path, ByteSource& source, CopyWatcher* watcher)
{
    struct stat old {};
    const bool had_old_file = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    const std::optional<WriteFailure> failure = safe_write_new_file(path, source, watcher);
    if (!failure)
        return true;
    if (failure->not_whole)
        return false;
    const QString why = qt_error_string(failure->error);
    if (failure->in_place_only) {
        throw Refusal(exit_cannot_create,
                      QStringLiteral("%1: not replaced: a new file could not keep what the old one "
                                     "is (its other hard links, owner, group or attributes), and "
                                     "it is never overwritten in place")
                          .arg(path));
    }
    // A file of the kernel's own (proc, sysfs ...) passes for a regular one.
    if (failure->not_regular && !failure->kernel_file_system.isEmpty()) {
        throw Refusal(exit_cannot_create,
                      QStringLiteral("%1: cannot write: a kernel file on %2, not a regular file")
                          .arg(path, QString::fromLatin1(failure->kernel_file_system)));
    }
    // What was a regular file a moment before (no other is replaced).
    if (failure->not_regular)
        throw Refusal(exit_cannot_create, QStringLiteral("%1: cannot write: no longer a regular file").arg(path));
    if (failure->immutable || failure->append_only) {
        throw Refusal(exit_cannot_create,
                      QStringLiteral("%1: is marked %2 and cannot be replaced")
                          .arg(path, failure->immutable ? QStringLiteral("immutable")
                                                        : QStringLiteral("append-only")));
    }
    if (failure->making_new_file) {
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
                  QStringLiteral("%1: cannot write: %2%3")
                      .arg(path, why, had_old_file ? QStringLiteral("; the old file is as it was") : QString()));
}

} // namespace quindle::cli
