#include "safe_write.h"

#ifdef Q_OS_LINUX

#include "kernel_file_systems.h"

#include <QByteArrayList>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <linux/fs.h>
#include <sys/resource.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace quindle {

namespace {

constexpr char acl_attribute[] = "system.posix_acl_access";

// As many symbolic links as the kernel follows in one path.
constexpr int most_links_followed = 40;

// The inode flags (chattr) a new file takes over from the old one: those a
// user may set on a file. Immutable and append-only files are not replaced
// at all, and what the file system keeps for itself (extents, inline data,
// encryption, verity) is not the user's to give.
constexpr unsigned kept_flags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL
                                | FS_NOATIME_FL | FS_NOCOMP_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL
                                | FS_NOCOW_FL | FS_DAX_FL;

// What a new copy's hidden name ends in, after the old file's name: it
// tells a stale copy of this program's from anyone else's file.
constexpr char copy_mark[] = ".quindle-save-";

// Closes a descriptor when it goes out of scope; close() by hand reports
// what a delayed write can still bring.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.fd_, -1));
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    bool close() { return ::close(std::exchange(fd_, -1)) == 0 || errno == EINTR; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

WriteFailure failed(int error)
{
    WriteFailure failure;
    failure.error = error;
    return failure;
}

WriteFailure not_whole()
{
    WriteFailure failure = failed(EILSEQ);
    failure.not_whole = true;
    return failure;
}

// The process's file size limit (ulimit -f), or nothing where it has none.
std::optional<qint64> file_size_limit()
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<qint64>::max())));
}

WriteFailure over_size_limit(qint64 limit)
{
    WriteFailure failure = failed(EFBIG);
    failure.size_limit = limit;
    return failure;
}

WriteFailure in_place_only()
{
    WriteFailure failure = failed(EPERM);
    failure.in_place_only = true;
    return failure;
}

// Where a save goes: an open folder, and a name in it. Every step works
// relative to the folder, so that no name longer than the user's path is
// ever made.
struct Place {
    Descriptor folder;
    QByteArray name;
    bool through_link = false; // reached by following a symbolic link
};

// "a/b" -> "a", "b"; "b" -> ".", "b"; "/b" -> "/", "b"; "a/" -> "a", ".".
std::pair<QByteArray, QByteArray> split(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    QByteArray name = path.mid(slash + 1);
    if (name.isEmpty())
        name = ".";
    if (slash < 0)
        return {QByteArray("."), name};
    return {path.left(std::max<qsizetype>(slash, 1)), name};
}

int open_folder(int at, const QByteArray& path)
{
    return ::openat(at, path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The folder an open descriptor stands for, as the kernel names it, for a
// notice.
QByteArray path_of(int fd)
{
    QByteArray path(PATH_MAX, Qt::Uninitialized);
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), path.data(), size_t(path.size()));
    return n > 0 ? path.left(n) : QByteArray();
}

bool read_link(int folder, const QByteArray& name, QByteArray& target)
{
    QByteArray buffer(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlinkat(folder, name.constData(), buffer.data(), size_t(buffer.size()));
        if (n < 0)
            return false;
        if (n < buffer.size()) {
            target = buffer.left(n);
            return true;
        }
        if (buffer.size() > PATH_MAX) {
            errno = ENAMETOOLONG;
            return false;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Follows the symbolic links of `path`'s last name as the kernel does: each
// target read as bytes and looked up from the folder its link is in. The
// place found may not exist yet.
std::optional<WriteFailure> resolve(const QByteArray& path, Place& place)
{
    if (path.isEmpty())
        return failed(ENOENT);
    if (path.size() >= PATH_MAX)
        return failed(ENAMETOOLONG);
    auto [folder, name] = split(path);
    place.folder.reset(open_folder(AT_FDCWD, folder));
    if (!place.folder.valid())
        return failed(errno);
    place.name = name;
    for (int followed = 0;; ++followed) {
        struct stat info {};
        if (::fstatat(place.folder.get(), place.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? std::nullopt : std::optional(failed(errno));
        if (!S_ISLNK(info.st_mode))
            return std::nullopt;
        if (followed == most_links_followed)
            return failed(ELOOP);
        QByteArray target;
        if (!read_link(place.folder.get(), place.name, target))
            return failed(errno);
        if (target.isEmpty())
            return failed(ENOENT);
        auto [target_folder, target_name] = split(target);
        Descriptor next(open_folder(place.folder.get(), target_folder));
        if (!next.valid()) {
            WriteFailure failure = failed(errno);
            failure.folder = target_folder.startsWith('/')
                                 ? target_folder
                                 : path_of(place.folder.get()) + '/' + target_folder;
            return failure;
        }
        place.folder = std::move(next);
        place.name = target_name;
        place.through_link = true;
    }
}

// The kernel's own lookup of `path` must find what resolve() found: where
// it does not (more links on the way than it follows, a link it will not
// follow in a shared folder, a link changed meanwhile), the save is refused
// with the kernel's answer.
std::optional<WriteFailure> agrees_with_kernel(const QByteArray& path, const struct stat* found)
{
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        if (errno == ENOENT && !found)
            return std::nullopt;
        return failed(errno);
    }
    if (!found || info.st_dev != found->st_dev || info.st_ino != found->st_ino)
        return failed(EAGAIN);
    return std::nullopt;
}

// A file that is there, opened to read its attributes and flags or to lock
// it: for reading where the user may (no watcher hears of a write), else
// for writing.
Descriptor open_existing(int folder, const QByteArray& name)
{
    for (const int mode : {O_RDONLY, O_WRONLY}) {
        const int fd = ::openat(folder, name.constData(),
                                mode | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0)
            return Descriptor(fd);
    }
    return Descriptor();
}

// The inode flags of a file, or nullopt where its file system keeps none.
// The kernel reads and writes an int, whatever the ioctl's type says.
std::optional<unsigned> inode_flags(int fd)
{
    int flags = 0;
    if (fd < 0 || ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
        return std::nullopt;
    return unsigned(flags);
}

// Gives the new, still empty file the old one's user flags (no-COW and
// compression take effect only before the first byte). False when they
// cannot be given.
bool keep_flags(int fd, unsigned old_flags)
{
    const std::optional<unsigned> now = inode_flags(fd);
    if (!now)
        return (old_flags & kept_flags) == 0;
    const unsigned wanted = (*now & ~kept_flags) | (old_flags & kept_flags);
    if (wanted == *now)
        return true;
    int flags = int(wanted);
    return ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0 && inode_flags(fd) == wanted;
}

// Writes every piece of `bytes` at the descriptor's offset; `written`
// counts what reached the file, a failure included.
bool write_all(int fd, ByteSource& bytes, qint64& written)
{
    written = 0;
    bytes.rewind();
    for (QByteArrayView piece = bytes.next(); !piece.isEmpty(); piece = bytes.next()) {
        for (qsizetype at = 0; at < piece.size();) {
            const auto chunk = size_t(std::min<qsizetype>(piece.size() - at, qsizetype(1) << 30));
            const ssize_t n = ::write(fd, piece.data() + at, chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n == 0)
                    errno = EIO;
                return false;
            }
            at += n;
            written += n;
        }
    }
    return true;
}

// Syncs a file that should now hold `size` bytes. A file system that cannot
// sync at all says so with EINVAL or ENOSYS; any other failure of the sync
// may mean lost data.
bool synced(const Descriptor& file, qint64 size)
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
    return true;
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
bool copy_attributes(int from, int to)
{
    QByteArray names;
    if (!read_attribute(names, [&](char* list, size_t size) { return ::flistxattr(from, list, size); }))
        return errno == ENOTSUP; // nothing to keep on this file system

    bool had_acl = false;
    QByteArray value;
    for (qsizetype at = 0; at < names.size();) {
        const char* name = names.constData() + at;
        at += qsizetype(std::strlen(name)) + 1;
        if (!read_attribute(value, [&](char* data, size_t size) {
                return ::fgetxattr(from, name, data, size);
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

struct OldFile {
    struct stat info {};
    Descriptor file; // invalid when it could not be opened
    unsigned flags = 0;
};

// Gives the new file the old one's owner, group, attributes and mode, in
// that order: a change of owner clears the set-id bits, and the mode goes
// last so that it and the ACL's mask agree. False when one cannot be kept.
bool keep_what_the_file_was(const OldFile& old, int fd)
{
    struct stat now {};
    if (!old.file.valid() || ::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.info.st_uid || now.st_gid != old.info.st_gid)
        && ::fchown(fd, old.info.st_uid, old.info.st_gid) != 0)
        return false;
    if (!copy_attributes(old.file.get(), fd))
        return false;
    const mode_t mode = old.info.st_mode & 07777;
    return ::fchmod(fd, mode) == 0 && ::fstat(fd, &now) == 0 && (now.st_mode & 07777) == mode;
}

// How the hidden names of new copies of `name` begin: a dot, then the name,
// no longer than a file name may be with what follows.
QByteArray copy_prefix(const QByteArray& name)
{
    QByteArray base = name;
    constexpr qsizetype room = 200;
    if (base.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (uchar(base[cut]) & 0xC0) == 0x80) // keep UTF-8 whole
            --cut;
        base.truncate(cut);
    }
    return '.' + base;
}

QByteArray copy_name(const QByteArray& name)
{
    return copy_prefix(name) + copy_mark
           + QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0');
}

// Whether `entry` is a name this program gives a copy of the file while it
// is being written. (Earlier versions named theirs ".NAME." and a random
// number in base 36, which cannot be told from a user's ".NAME.backup2024":
// those are left alone.)
bool is_copy_name(QByteArrayView entry, const QByteArray& prefix)
{
    const QByteArrayView mark(copy_mark);
    if (!entry.startsWith(prefix) || !entry.sliced(prefix.size()).startsWith(mark))
        return false;
    const QByteArrayView hex = entry.sliced(prefix.size() + mark.size());
    return hex.size() == 16 && std::all_of(hex.begin(), hex.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Makes the copy `name` in `folder` by `make` (which returns -1 and sets
// errno when it fails), telling the watcher of it.
template <typename Make>
int make_named(CopyWatcher* watcher, int folder, const QByteArray& name, Make make)
{
    if (!watcher)
        return make();
    watcher->hold();
    const int made = make();
    const int error = errno;
    if (made >= 0)
        watcher->named(folder, name.constData());
    watcher->release();
    errno = error;
    return made;
}

// Whether a nameless file can be given a name once complete: the link goes
// through /proc (linking a descriptor itself needs the right to search any
// folder).
bool may_link_nameless()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

// A new file in the place's folder for the replacement: nameless until it
// is complete where the file system makes such files, else under a hidden
// name beside the target. Either is locked while it is written, so that a
// later save can tell a copy that a killed save left from one being
// written. `name` is left empty for a nameless file.
int open_new(const Place& place, mode_t mode, QByteArray& name, CopyWatcher* watcher)
{
    name.clear();
    if (may_link_nameless()) {
        const int fd = ::openat(place.folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX); // a file of ours alone: this cannot wait
            return fd;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return -1;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = copy_name(place.name);
        const int fd = make_named(watcher, place.folder.get(), name, [&] {
            return ::openat(place.folder.get(), name.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        });
        if (fd < 0 && errno != EEXIST)
            break;
        if (fd < 0)
            continue;
        // Where locks are not to be had (an NFS without its lock daemon),
        // the copy is written unlocked rather than not at all.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return fd;
        ::close(fd); // another save's clean-up took it for stale, and removes it
        if (watcher)
            watcher->gone();
    }
    name.clear();
    return -1;
}

// Gives a complete nameless file a hidden name beside the target, from
// which it is renamed over it: a link cannot replace a name.
bool give_name(int fd, const Place& place, QByteArray& name, CopyWatcher* watcher)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = copy_name(place.name);
        if (make_named(watcher, place.folder.get(), name, [&] {
                return ::linkat(AT_FDCWD, self.constData(), place.folder.get(), name.constData(),
                                AT_SYMLINK_FOLLOW);
            })
            == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

void sync_folder(const Place& place)
{
    Descriptor dir(::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get()); // the rename is done: a failure here loses nothing
}

struct Replaced {
    bool in_place_instead = false;
    std::optional<WriteFailure> failure;
};

// Writes a new file and renames it over the target.
Replaced replace(const Place& place, const OldFile* old, ByteSource& bytes, CopyWatcher* watcher)
{
    // The text stays private until the old file's mode is known to allow more.
    const mode_t mode = old ? 0600 : 0666;
    QByteArray name;
    Descriptor file(open_new(place, mode, name, watcher));
    if (!file.valid()) {
        if (old && (errno == EACCES || errno == EPERM))
            return {true, {}};
        WriteFailure failure = failed(errno);
        failure.making_new_file = true;
        return {false, failure};
    }
    auto remove_copy = qScopeGuard([&] {
        if (!name.isEmpty()) {
            ::unlinkat(place.folder.get(), name.constData(), 0);
            if (watcher)
                watcher->gone();
        }
    });

    if (old && !keep_flags(file.get(), old->flags))
        return {true, {}};
    qint64 written = 0;
    if (!write_all(file.get(), bytes, written)) {
        const int error = errno;
        if (const auto limit = file_size_limit(); error == EFBIG && limit && written >= *limit)
            return {false, over_size_limit(*limit)};
        return {false, failed(error)};
    }
    if (!bytes.whole())
        return {false, not_whole()};
    if (old && !keep_what_the_file_was(*old, file.get()))
        return {true, {}};
    if (!synced(file, written))
        return {false, failed(errno)};
    if (name.isEmpty() && !give_name(file.get(), place, name, watcher))
        return {false, failed(errno)};
    // The lock lives on in the copy until the rename, past the checked close.
    const Descriptor lock(::dup(file.get()));
    if (!file.close())
        return {false, failed(errno)};
    if (::renameat(place.folder.get(), name.constData(), place.folder.get(), place.name.constData())
        != 0) {
        // A sticky folder, or a target that is a mount point of its own.
        if (old && (errno == EACCES || errno == EPERM || errno == EBUSY || errno == EXDEV))
            return {true, {}};
        return {false, failed(errno)};
    }
    remove_copy.dismiss();
    if (watcher)
        watcher->gone();
    sync_folder(place);
    return {};
}

// Overwrites the old file itself, for when a replacement could not be what
// it was. The space is claimed first, so that a full disk fails before any
// old byte changes; a file size limit, which claimed space does not pass,
// is weighed before that.
std::optional<WriteFailure> write_in_place(const Place& place, ByteSource& bytes)
{
    const std::optional<qint64> measured = bytes.measure();
    if (!measured)
        return not_whole();
    const qint64 size = *measured;
    if (const auto limit = file_size_limit(); limit && size > *limit)
        return over_size_limit(*limit);
    Descriptor file(::openat(place.folder.get(), place.name.constData(),
                             O_WRONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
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
    // Claiming space and writing clear the set-user-id and set-group-id
    // bits, the kernel's guard for a changed program; the file's owner
    // keeps what they set, as a replaced file keeps it, failure or not.
    const auto keep_set_id_bits = [&] {
        struct stat after {};
        if (file.valid() && ::fstat(file.get(), &after) == 0 && after.st_uid == ::geteuid()
            && (after.st_mode & 07777) != (now.st_mode & 07777))
            (void)::fchmod(file.get(), now.st_mode & 07777);
    };
    const auto on_failure = qScopeGuard(keep_set_id_bits);
    if (size > 0 && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(size)) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS)
        return failed(errno);

    qint64 written = 0;
    bool done = write_all(file.get(), bytes, written);
    bool changed = written > 0;
    if (done && now.st_size != off_t(size)) {
        done = ::ftruncate(file.get(), off_t(size)) == 0;
        changed = changed || done;
    }
    if (done)
        keep_set_id_bits();
    done = done && synced(file, size) && file.close();
    if (!done) {
        WriteFailure failure = failed(errno);
        failure.old_file_damaged = changed;
        return failure;
    }
    return std::nullopt;
}

// Removes the copies of the place's file that earlier saves left when they
// were killed: the user's own, with no other name, and not locked by a save
// still running.
void remove_stale_copies(const Place& place)
{
    const QByteArray prefix = copy_prefix(place.name);
    QByteArrayList names;
    {
        Descriptor listing(::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        DIR* dir = listing.valid() ? ::fdopendir(listing.get()) : nullptr;
        if (!dir)
            return;
        listing.release();
        while (const dirent* entry = ::readdir(dir)) {
            if (is_copy_name(entry->d_name, prefix))
                names.append(entry->d_name);
        }
        ::closedir(dir);
    }
    const int folder = place.folder.get();
    for (const QByteArray& name : std::as_const(names)) {
        struct stat seen {};
        // Only a regular file is opened: opening a device may do something.
        if (::fstatat(folder, name.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode)
            || seen.st_uid != ::geteuid() || seen.st_nlink != 1)
            continue;
        const Descriptor file = open_existing(folder, name);
        struct stat now {};
        if (!file.valid() || ::fstat(file.get(), &now) != 0 || now.st_ino != seen.st_ino
            || now.st_dev != seen.st_dev || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        ::unlinkat(folder, name.constData(), 0);
    }
}

// Where in place is not allowed, writing there is refused instead.
enum class InPlace { Allowed, Refused };

std::optional<WriteFailure> write_file(const QString& path, ByteSource& bytes, InPlace in_place_allowed,
                                       CopyWatcher* watcher = nullptr)
{
    const QByteArray given = QFile::encodeName(path);
    Place place;
    if (auto failure = resolve(given, place))
        return failure;

    OldFile old;
    const bool exists
        = ::fstatat(place.folder.get(), place.name.constData(), &old.info, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return failed(errno);
    if (auto failure = agrees_with_kernel(given, exists ? &old.info : nullptr))
        return failure;
    if (exists && !S_ISREG(old.info.st_mode)) {
        WriteFailure failure;
        failure.not_regular = true;
        return failure;
    }
    // Refused before the file is opened for anything but this look: even
    // opening some of them to read does something.
    {
        const Descriptor node(exists ? ::openat(place.folder.get(), place.name.constData(),
                                                O_PATH | O_NOFOLLOW | O_CLOEXEC)
                                     : -1);
        const QByteArray kernel = kernel_file_system_of(node.valid() ? node.get() : place.folder.get());
        if (!kernel.isEmpty()) {
            WriteFailure failure;
            failure.not_regular = true;
            failure.kernel_file_system = kernel;
            return failure;
        }
    }

    std::optional<WriteFailure> result;
    if (exists) {
        old.file = open_existing(place.folder.get(), place.name);
        old.flags = inode_flags(old.file.get()).value_or(0);
        if (old.flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) {
            WriteFailure failure = failed(EPERM);
            failure.immutable = (old.flags & FS_IMMUTABLE_FL) != 0;
            failure.append_only = !failure.immutable;
            return failure;
        }
    }
    const auto in_place = [&] {
        return in_place_allowed == InPlace::Allowed ? write_in_place(place, bytes)
                                                    : std::optional(in_place_only());
    };
    // A replacement would leave the other names with the old text.
    if (exists && old.info.st_nlink > 1) {
        result = in_place();
    } else {
        Replaced replaced = replace(place, exists ? &old : nullptr, bytes, watcher);
        result = replaced.in_place_instead ? in_place() : replaced.failure;
    }
    if (!result)
        remove_stale_copies(place);
    else if (result->making_new_file && place.through_link)
        result->folder = path_of(place.folder.get());
    return result;
}

} // namespace

std::optional<WriteFailure> safe_write(const QString& path, ByteSource& bytes)
{
    return write_file(path, bytes, InPlace::Allowed);
}

std::optional<WriteFailure> safe_write_new_file(const QString& path, ByteSource& bytes,
                                                CopyWatcher* watcher)
{
    return write_file(path, bytes, InPlace::Refused, watcher);
}

} // namespace quindle

#endif // Q_OS_LINUX
