#include "safe_write.h"

#ifdef Q_OS_LINUX

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace quindle {

namespace {

constexpr char acl_attribute[] = "system.posix_acl_access";

// Closes a descriptor when it goes out of scope; close() by hand reports
// what a delayed write can still bring.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    bool close() { return ::close(std::exchange(fd_, -1)) == 0 || errno == EINTR; }

private:
    int fd_;
};

WriteFailure failed(int error)
{
    WriteFailure failure;
    failure.error = error;
    return failure;
}

// Writes all of `bytes` at the descriptor's offset; `written` counts what
// reached the file, a failure included.
bool write_all(int fd, QByteArrayView bytes, qsizetype& written)
{
    written = 0;
    while (written < bytes.size()) {
        const auto chunk = size_t(std::min<qsizetype>(bytes.size() - written, qsizetype(1) << 30));
        const ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        written += n;
    }
    return true;
}

// Syncs and closes a file that should now hold `size` bytes. A file system
// that cannot sync at all says so with EINVAL or ENOSYS; any other failure
// of the sync may mean lost data.
bool finish(Descriptor& file, qsizetype size)
{
    struct stat after {};
    if (::fsync(file.get()) != 0 && errno != EINVAL && errno != ENOSYS)
        return false;
    if (::fstat(file.get(), &after) != 0)
        return false;
    if (after.st_size != size) {
        errno = EIO;
        return false;
    }
    return file.close();
}

// Reads an extended attribute (a name or a value list) that may change
// size between two calls.
template <typename Get>
bool read_attribute(QByteArray& out, Get get)
{
    for (;;) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return false;
        out.resize(size);
        const ssize_t got = get(out.data(), size_t(size));
        if (got >= 0) {
            out.resize(got);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// Copies every extended attribute of `from`, its ACL included, to `to`, and
// drops an ACL that `to` took from its folder when `from` has none. False
// when one cannot be read or given.
bool copy_attributes(const QByteArray& from, int to)
{
    QByteArray names;
    if (!read_attribute(names, [&](char* list, size_t size) {
            return ::listxattr(from.constData(), list, size);
        }))
        return errno == ENOTSUP; // nothing to keep on this file system

    bool had_acl = false;
    QByteArray value;
    for (qsizetype at = 0; at < names.size();) {
        const char* name = names.constData() + at;
        at += qsizetype(std::strlen(name)) + 1;
        if (!read_attribute(value, [&](char* data, size_t size) {
                return ::getxattr(from.constData(), name, data, size);
            })) {
            if (errno == ENODATA)
                continue; // gone meanwhile
            return false;
        }
        if (::fsetxattr(to, name, value.constData(), size_t(value.size()), 0) != 0)
            return false;
        had_acl = had_acl || std::strcmp(name, acl_attribute) == 0;
    }
    return had_acl || ::fremovexattr(to, acl_attribute) == 0 || errno == ENODATA
           || errno == ENOTSUP;
}

// Gives the new file the old one's owner, group, attributes and mode, in
// that order: a change of owner clears the set-id bits, and the mode goes
// last so that it and the ACL's mask agree. False when one cannot be kept.
bool keep_what_the_file_was(const QByteArray& old_path, const struct stat& old, int fd)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid)
        && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    if (!copy_attributes(old_path, fd))
        return false;
    const mode_t mode = old.st_mode & 07777;
    return ::fchmod(fd, mode) == 0 && ::fstat(fd, &now) == 0 && (now.st_mode & 07777) == mode;
}

// A hidden name beside `target` for its replacement, no longer than a file
// name may be.
QByteArray name_beside(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray base = target.mid(slash + 1);
    constexpr qsizetype room = 200;
    if (base.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (uchar(base[cut]) & 0xC0) == 0x80) // keep UTF-8 whole
            --cut;
        base.truncate(cut);
    }
    return target.left(slash + 1) + '.' + base + '.'
           + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

void sync_folder_of(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : target.left(std::max<qsizetype>(slash, 1));
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get()); // the rename is done: a failure here loses nothing
}

struct Replaced {
    bool in_place_instead = false;
    std::optional<WriteFailure> failure;
};

// Writes a new file beside the target and renames it over the target.
Replaced replace(const QByteArray& target, const struct stat* old, QByteArrayView bytes)
{
    // The text stays private until the old file's mode is known to allow more.
    const mode_t mode = old ? 0600 : 0666;
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = name_beside(target);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    Descriptor file(fd);
    if (!file.valid()) {
        if (old && (errno == EACCES || errno == EPERM))
            return {true, {}};
        WriteFailure failure = failed(errno);
        failure.making_new_file = true;
        return {false, failure};
    }
    auto remove_temporary = qScopeGuard([&] { ::unlink(temporary.constData()); });

    qsizetype written = 0;
    if (!write_all(file.get(), bytes, written))
        return {false, failed(errno)};
    if (old && !keep_what_the_file_was(target, *old, file.get()))
        return {true, {}};
    if (!finish(file, bytes.size()))
        return {false, failed(errno)};
    if (::rename(temporary.constData(), target.constData()) != 0) {
        // A sticky folder, or a target that is a mount point of its own.
        if (old && (errno == EACCES || errno == EPERM || errno == EBUSY || errno == EXDEV))
            return {true, {}};
        return {false, failed(errno)};
    }
    remove_temporary.dismiss();
    sync_folder_of(target);
    return {};
}

// Overwrites the old file itself, for when a replacement could not be what
// it was. The space is claimed first, so that a full disk fails before any
// old byte changes.
std::optional<WriteFailure> write_in_place(const QByteArray& target, QByteArrayView bytes)
{
    Descriptor file(::open(target.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid())
        return failed(errno);
    struct stat now {};
    if (::fstat(file.get(), &now) != 0)
        return failed(errno);
    if (!S_ISREG(now.st_mode)) {
        WriteFailure failure;
        failure.not_regular = true;
        return failure;
    }
    if (!bytes.isEmpty() && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS)
        return failed(errno);

    qsizetype written = 0;
    bool done = write_all(file.get(), bytes, written);
    bool changed = written > 0;
    if (done && now.st_size != off_t(bytes.size())) {
        done = ::ftruncate(file.get(), off_t(bytes.size())) == 0;
        changed = changed || done;
    }
    done = done && finish(file, bytes.size());
    if (!done) {
        WriteFailure failure = failed(errno);
        failure.old_file_damaged = changed;
        return failure;
    }
    return std::nullopt;
}

// The file a save really writes: symbolic links followed, even to a name
// that does not exist yet.
QString resolved(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

} // namespace

std::optional<WriteFailure> safe_write(const QString& path, QByteArrayView bytes)
{
    const QByteArray target = QFile::encodeName(resolved(path));
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return failed(errno);
    if (exists && !S_ISREG(old.st_mode)) {
        WriteFailure failure;
        failure.not_regular = true;
        return failure;
    }
    // A replacement would leave the other names with the old text.
    if (exists && old.st_nlink > 1)
        return write_in_place(target, bytes);
    Replaced replaced = replace(target, exists ? &old : nullptr, bytes);
    if (replaced.in_place_instead)
        return write_in_place(target, bytes);
    return replaced.failure;
}

} // namespace quindle

#endif // Q_OS_LINUX
