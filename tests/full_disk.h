// A real full disk for a test: a small tmpfs mounted in a mount namespace of
// the calling (child) process, so that it vanishes with that process and
// nobody else ever sees it; other mounts so, too. Use from in_child() only.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace full_disk_detail {

inline bool write_whole(const char* path, const QByteArray& text)
{
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool done = write(fd, text.constData(), size_t(text.size())) == text.size();
    return close(fd) == 0 && done;
}

} // namespace full_disk_detail

// Gives the calling (child) process a mount namespace of its own, its
// mounts private to it. As root that is enough; a normal user gets one
// inside a user namespace. Returns why not, or an empty text.
inline QString enter_own_mount_namespace()
{
    if (unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace: %1").arg(qt_error_string(errno));
        using full_disk_detail::write_whole;
        const auto same = [](uint id) {
            return QByteArray::number(id) + ' ' + QByteArray::number(id) + " 1";
        };
        if (!write_whole("/proc/self/setgroups", "deny") || !write_whole("/proc/self/uid_map", same(uid))
            || !write_whole("/proc/self/gid_map", same(gid)))
            return QStringLiteral("no user namespace: %1").arg(qt_error_string(errno));
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("mounts not private: %1").arg(qt_error_string(errno));
    return {};
}

// Mounts a tmpfs of `kib` KiB on `folder`, in a mount namespace of the
// calling (child) process. Returns why not, or an empty text.
inline QString mount_small_tmpfs(const QString& folder, int kib)
{
    if (const QString why = enter_own_mount_namespace(); !why.isEmpty())
        return why;
    const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0700";
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
              options.constData())
        != 0)
        return QStringLiteral("no tmpfs: %1").arg(qt_error_string(errno));
    return {};
}

// Fills the file system of `folder` with the file `filler` until only
// `free_bytes` (whole pages) are left. Returns what went wrong, or an empty
// text.
inline QString fill_leaving(const QString& filler, qint64 free_bytes)
{
    const QByteArray name = QFile::encodeName(filler);
    const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return QStringLiteral("no filler: %1").arg(qt_error_string(errno));
    const QByteArray block(4096, 'f');
    off_t size = 0;
    for (ssize_t n; (n = write(fd, block.constData(), size_t(block.size()))) > 0;)
        size += n;
    const int error = errno;
    if (error != ENOSPC) {
        close(fd);
        return QStringLiteral("filling stopped early: %1").arg(qt_error_string(error));
    }
    if (size < free_bytes || ftruncate(fd, size - free_bytes) != 0 || close(fd) != 0)
        return QStringLiteral("could not give back %1 bytes").arg(free_bytes);

    struct statvfs disk {};
    if (statvfs(name.constData(), &disk) != 0)
        return QStringLiteral("no statvfs: %1").arg(qt_error_string(errno));
    const qint64 left = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    if (left != free_bytes)
        return QStringLiteral("%1 bytes free where %2 were meant").arg(left).arg(free_bytes);
    return {};
}
