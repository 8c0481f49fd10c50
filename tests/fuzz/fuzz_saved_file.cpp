// Fuzzes saving and loading through real files, over every kind of old file
// the writer treats apart and with any one of its system calls failing.
//
// The input's first six bytes choose the save:
//   byte 0  bit 0: CR LF line ends; bits 1-2: where it goes (the old file; a
//           new name; the old file with a second hard link, so that it is
//           written in place; a symbolic link to the old file); bits 3-7:
//           how many of the text's last units are written as its tail (as a
//           key is)
//   byte 1  bits 0-2: the old file's mode; bit 3: it has a user extended
//           attribute; bit 4: an ACL; bit 5: another owner (as root); bit 6:
//           it is empty; bit 7: the names are long, in letters of two bytes
//           (as long as a name beside it can be)
//   byte 2  0: nothing fails; else the system call that fails and its error,
//           or a limit on the size of files written (a full disk, for root
//           too)
//   byte 3  bits 0-2: which call of that kind fails (the first to the
//           eighth); bits 3-7: the size limit, in 8 bytes
//   byte 4  bits 0-2: the old file's inode flags (chattr: +d, +A, both, +i
//           or +a; the last two as root); bit 3: the folder gives new files
//           an ACL of its own (the old file has none); bits 4-5: a copy
//           lies beside the file (none; one a killed save left; one of
//           those with a second name; one a running save holds locked);
//           bit 6: so does a user's file named as an earlier version named
//           its copies
//   byte 5  bits 0-1: the symbolic link's way to the old file (directly;
//           through two more links; by a target of 300 bytes; through more
//           links than the kernel follows)
// and the rest is the text as UTF-16 code units, so that lone surrogates
// come up. A text with one must be refused, naming its line or its place in
// the key. Any other save fails only for a read-only, immutable or
// append-only old file, a failed call or the size limit; it must fail when a
// write, sync or close of what it wrote failed. A failure leaves the old
// file as it was unless the notice says it may be damaged (never for a full
// disk, nor for the file size limit). A success loads back as saved (a CR
// reading as LF) and keeps the old file's mode, owner, attributes, flags and
// other names, and the copy a killed save left is gone. Either way nothing else changes in the folder.
#include "failure.h"
#include "file_size_limit.h"
#include "injected_faults.h"
#include "text_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// The checks are the oracle, not the code under test: coverage of them would
// only steer the fuzzer towards them.
#define ORACLE __attribute__((no_sanitize("coverage")))

namespace {

using injected_faults::Call;

ORACLE void check(bool condition)
{
    if (!condition)
        std::abort();
}

// On a tmpfs where there is one: its syncs cost nothing, and it keeps user
// extended attributes and ACLs.
const QTemporaryDir& folder()
{
    static const auto dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        if (QFileInfo(shm).isDir() && QFileInfo(shm).isWritable())
            return std::make_unique<QTemporaryDir>(shm + QStringLiteral("/fuzz_saved_file-XXXXXX"));
        return std::make_unique<QTemporaryDir>();
    }();
    check(dir->isValid());
    return *dir;
}

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(folder().filePath(name));
}

enum class Target { OldFile, NewName, SecondLink, SymbolicLink };

constexpr mode_t modes[] = {0644, 0600, 0640, 0664, 0755, 0604, 02750, 0444};

// The inode flags an old file is given: a save keeps the first two, and
// refuses a file with either of the others.
constexpr int kept_flags = FS_NODUMP_FL | FS_NOATIME_FL;
constexpr int refused_flags = FS_IMMUTABLE_FL | FS_APPEND_FL;
constexpr int flag_choices[] = {0, FS_NODUMP_FL, FS_NOATIME_FL, kept_flags, FS_IMMUTABLE_FL,
                                FS_APPEND_FL, 0, 0};

// A user may own no file of this user and group: only root can give one.
constexpr uid_t other_owner = 4242;

constexpr char user_attribute[] = "user.quindle";
constexpr char acl_attribute[] = "system.posix_acl_access";

// An ACL in the kernel's form: the owner may read and write, user 4242 and
// the rest of the world read.
QByteArray an_acl()
{
    struct Entry {
        std::uint16_t tag, permissions;
        std::uint32_t id;
    };
    constexpr std::uint32_t none = 0xFFFFFFFF;
    const Entry entries[] = {{0x01, 6, none}, {0x02, 4, other_owner}, {0x04, 4, none},
                             {0x10, 4, none}, {0x20, 4, none}};
    const std::uint32_t version = 2;
    QByteArray acl(reinterpret_cast<const char*>(&version), sizeof version);
    acl.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return acl;
}

// What a failing call may say; an error the code has no words of its own
// for is as good as any.
struct Choice {
    std::optional<Call> call; // none: the file size limit
    int error = 0;            // for a write, 0: a short one, -1: none at all
};
const Choice choices[] = {
    {Call::Openat, EACCES},      {Call::Openat, EPERM},        {Call::Openat, ENOSPC},
    {Call::Openat, EROFS},       {Call::Openat, EMFILE},       {Call::Openat, ENAMETOOLONG},
    {Call::Openat, EOPNOTSUPP},  {Call::Openat, EISDIR},       {Call::Openat, EINVAL},
    {Call::Write, ENOSPC},       {Call::Write, EDQUOT},        {Call::Write, EFBIG},
    {Call::Write, EIO},          {Call::Write, EINTR},         {Call::Write, 0},
    {Call::Write, -1},           {Call::Fsync, EIO},           {Call::Fsync, ENOSPC},
    {Call::Fsync, EINVAL},       {Call::Close, EIO},           {Call::Close, EINTR},
    {Call::Fstat, EIO},          {Call::Fstatat, EACCES},      {Call::Fstatat, EIO},
    {Call::Stat, EACCES},        {Call::Stat, ELOOP},          {Call::Faccessat, EROFS},
    {Call::Faccessat, EPERM},    {Call::Faccessat, EACCES},    {Call::Access, EACCES},
    {Call::Fchown, EPERM},       {Call::Fchmod, EPERM},        {Call::Flistxattr, ENOTSUP},
    {Call::Flistxattr, EIO},     {Call::Flistxattr, ERANGE},   {Call::Fgetxattr, ENODATA},
    {Call::Fgetxattr, ERANGE},   {Call::Fgetxattr, EIO},       {Call::Fsetxattr, ENOTSUP},
    {Call::Fsetxattr, EPERM},    {Call::Fsetxattr, ENOSPC},    {Call::Fremovexattr, EPERM},
    {Call::Fremovexattr, ENOTSUP}, {Call::Renameat, EXDEV},    {Call::Renameat, EBUSY},
    {Call::Renameat, EACCES},    {Call::Renameat, EIO},        {Call::Renameat, ENOSPC},
    {Call::Linkat, ENOSPC},      {Call::Linkat, EEXIST},       {Call::Linkat, EPERM},
    {Call::Linkat, ENOENT},      {Call::Fallocate, ENOSPC},    {Call::Fallocate, EOPNOTSUPP},
    {Call::Fallocate, EFBIG},    {Call::Ftruncate, EIO},       {Call::Ftruncate, EPERM},
    {Call::GetFlags, ENOTTY},    {Call::GetFlags, EINVAL},     {Call::SetFlags, EPERM},
    {Call::Flock, ENOLCK},       {Call::Flock, EWOULDBLOCK},   {Call::Dup, EMFILE},
    {Call::Readlinkat, EIO},     {Call::SetFlags, EOPNOTSUPP}, {},
};

// What the old file is, as far as a save should keep it.
struct Snapshot {
    QByteArray bytes;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 0;
    int flags = 0;
    std::map<QByteArray, QByteArray> attributes;

    bool operator==(const Snapshot&) const = default;
};

ORACLE QByteArray bytes_of(const QString& name)
{
    QFile file(folder().filePath(name));
    check(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

ORACLE std::map<QByteArray, QByteArray> attributes_of(const QByteArray& path)
{
    std::map<QByteArray, QByteArray> attributes;
    char names[1024];
    const ssize_t size = ::listxattr(path.constData(), names, sizeof names);
    check(size >= 0 || errno == ENOTSUP);
    for (ssize_t at = 0; at < size; at += ssize_t(std::strlen(names + at)) + 1) {
        char value[1024];
        const ssize_t length = ::getxattr(path.constData(), names + at, value, sizeof value);
        check(length >= 0);
        attributes[names + at] = QByteArray(value, length);
    }
    return attributes;
}

// The inode flags of a regular file, or 0.
ORACLE int flags_of(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
        flags = 0;
    if (fd >= 0)
        ::close(fd);
    return flags;
}

bool set_flags(const QByteArray& path, int flags)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    const bool done = fd >= 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return done;
}

ORACLE Snapshot snapshot(const QString& name)
{
    Snapshot shot;
    shot.bytes = bytes_of(name);
    struct stat info {};
    check(::stat(encoded(name).constData(), &info) == 0);
    shot.mode = info.st_mode & 07777;
    shot.owner = info.st_uid;
    shot.group = info.st_gid;
    shot.links = info.st_nlink;
    shot.flags = flags_of(encoded(name));
    shot.attributes = attributes_of(encoded(name));
    return shot;
}

ORACLE QStringList entries()
{
    return QDir(folder().path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void empty_folder()
{
    for (const QString& name : entries()) {
        if (flags_of(encoded(name)) & refused_flags)
            check(set_flags(encoded(name), 0));
        check(::unlink(encoded(name).constData()) == 0);
    }
}

// The folder's names, long ones too: 110 letters of two bytes each.
struct Names {
    explicit Names(bool long_ones)
    {
        const QString stem = long_ones ? QString(110, u'\u00e9') : QString();
        saved = QStringLiteral("saved") + stem + QStringLiteral(".txt");
        other = QStringLiteral("other") + stem + QStringLiteral(".txt");
        link = QStringLiteral("link") + stem + QStringLiteral(".txt");
        fresh = QStringLiteral("new") + stem + QStringLiteral(".txt");
    }
    QString saved, other, link, fresh;
};

// Makes the old file as bytes 1 and 4 say, and the other names of `target`.
void make_old_file(std::uint8_t how, std::uint8_t flags, Target target, const Names& names)
{
    const QString& name = names.saved;
    quindle::write_text_file(folder().filePath(name),
                             how & 64 ? QString() : QStringLiteral("the old text\n"),
                             quindle::LineEnds::Lf);
    const QByteArray path = encoded(name);
    if ((how & 32) && ::geteuid() == 0)
        check(::chown(path.constData(), other_owner, other_owner) == 0);
    if (how & 8)
        check(::setxattr(path.constData(), user_attribute, "kept", 4, 0) == 0);
    if (how & 16) {
        const QByteArray acl = an_acl();
        check(::setxattr(path.constData(), acl_attribute, acl.constData(), size_t(acl.size()), 0)
              == 0);
    }
    check(::chmod(path.constData(), modes[how & 7]) == 0);
    if (target == Target::SecondLink)
        check(::link(path.constData(), encoded(names.other).constData()) == 0);
    // Only root may make a file immutable or append-only.
    const int wanted = flag_choices[flags & 7];
    check(set_flags(path, wanted) || ((wanted & refused_flags) && ::geteuid() != 0));
}

enum class LinkShape { Direct, Chain, LongTarget, TooManyLinks };

// A symbolic link named names.link that leads to the old file.
void make_link(LinkShape shape, const Names& names)
{
    const auto link = [](const QByteArray& target, const QString& name) {
        check(::symlink(target.constData(), encoded(name).constData()) == 0);
    };
    const QByteArray saved = QFile::encodeName(names.saved);
    if (shape == LinkShape::LongTarget)
        return link(QByteArray("./").repeated(150) + saved, names.link);
    // As many links as the kernel follows (40), and one more.
    const int more = shape == LinkShape::Direct ? 0 : shape == LinkShape::Chain ? 2 : 40;
    QString from = names.link;
    for (int i = 1; i <= more; ++i) {
        const QString next = QStringLiteral(".link-%1").arg(i);
        link(QFile::encodeName(next), from);
        from = next;
    }
    link(saved, from);
}

enum class CopyBeside { None, Stale, StaleWithSecondName, Locked };

// How a save names its copy of `name` while writing it: the name cut to 200
// bytes at most, between characters.
QString copy_name(const QString& name, const char* end)
{
    QString base = name;
    while (QFile::encodeName(base).size() > 200)
        base.chop(1);
    return u'.' + base + QLatin1String(end);
}

// A file beside `name` where a save left it, or where it looks so.
void make_file(const QString& name)
{
    const int fd = ::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    check(fd >= 0 && ::write(fd, "an old copy\n", 12) == 12 && ::close(fd) == 0);
}

// A lock on a copy, as a save that is still writing it holds one.
class HeldLock {
public:
    explicit HeldLock(const QString& name)
        : fd_(::open(encoded(name).constData(), O_RDONLY | O_CLOEXEC))
    {
        check(fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0);
    }
    ~HeldLock() { ::close(fd_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int fd_;
};

// The index of the first UTF-16 unit that is half of no pair, or -1.
ORACLE qsizetype first_lone_surrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return i;
    }
    return -1;
}

// How the refusal of a text with a lone surrogate at `broken` names its
// place: a line of the text, or a place in the key (the last `tail` units),
// in characters.
ORACLE QString where_broken(const QString& text, qsizetype tail, qsizetype broken)
{
    const qsizetype key = text.size() - tail;
    const qsizetype from = broken < key ? text.lastIndexOf(u'\n', broken) + 1 : key;
    qsizetype place = 0;
    for (qsizetype i = from; i <= broken; ++i) {
        ++place;
        const bool straddling = i == key && key > 0 && text[key - 1].isHighSurrogate();
        if (!straddling && text[i].isHighSurrogate() && i < broken)
            ++i; // a pair: no lone surrogate comes before `broken`
    }
    if (broken >= key)
        return QStringLiteral(": a broken character (a lone UTF-16 surrogate) in the key at position %1")
            .arg(place);
    return QStringLiteral(": a broken character (a lone UTF-16 surrogate) at line %1, column %2")
        .arg(text.left(broken).count(u'\n') + 1)
        .arg(place);
}

// What loading gives back: CR LF and a lone CR each read as LF.
ORACLE QString as_loaded(QString written)
{
    written.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    written.replace(u'\r', u'\n');
    return written;
}

// Gives the folder a default ACL for as long as it lives.
class FolderAcl {
public:
    explicit FolderAcl(bool wanted) : set_(wanted)
    {
        if (!set_)
            return;
        const QByteArray acl = an_acl();
        check(::setxattr(folder_path().constData(), default_acl, acl.constData(),
                         size_t(acl.size()), 0)
              == 0);
    }
    ~FolderAcl()
    {
        if (set_)
            check(::removexattr(folder_path().constData(), default_acl) == 0);
    }
    FolderAcl(const FolderAcl&) = delete;
    FolderAcl& operator=(const FolderAcl&) = delete;

private:
    static constexpr char default_acl[] = "system.posix_acl_default";
    static QByteArray folder_path() { return QFile::encodeName(folder().path()); }
    bool set_;
};

ORACLE mode_t new_file_mode()
{
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    return 0666 & ~mask;
}

struct Outcome {
    std::optional<quindle::Failure> failure;
    bool fault_fired = false;
    bool data_lost = false;
};

// Saves with the fault armed, or under the size limit, for the save alone.
Outcome save(const QString& path, const QString& text, qsizetype tail, quindle::LineEnds line_ends,
             const Choice* choice, int nth, rlim_t size_limit)
{
    std::optional<FileSizeLimit> limit;
    std::optional<injected_faults::Armed> fault;
    if (choice && choice->call)
        fault.emplace(injected_faults::Fault{*choice->call, nth, choice->error});
    else if (choice)
        limit.emplace(size_limit);
    Outcome outcome;
    try {
        quindle::write_text_file(path, QStringView(text).chopped(tail), line_ends,
                                 QStringView(text).right(tail));
    } catch (const quindle::Failure& failure) {
        outcome.failure = failure;
    }
    outcome.fault_fired = fault && fault->fired();
    outcome.data_lost = fault && fault->lost_data();
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6)
        return 0;
    const auto line_ends = data[0] & 1 ? quindle::LineEnds::CrLf : quindle::LineEnds::Lf;
    const auto target = Target((data[0] >> 1) & 3);
    const Choice* choice = data[2] == 0 ? nullptr : &choices[(data[2] - 1) % std::size(choices)];
    const int nth = data[3] & 7;
    const rlim_t size_limit = rlim_t(data[3] >> 3) * 8;
    const bool folder_acl = data[4] & 8;
    const auto copy_beside = CopyBeside((data[4] >> 4) & 3);
    const auto link_shape = LinkShape(data[5] & 3);
    QString text(qsizetype((size - 6) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 6, size_t(text.size()) * 2);
    const qsizetype tail = std::min<qsizetype>(data[0] >> 3, text.size());

    empty_folder();
    const bool existed = target != Target::NewName;
    const Names names(data[1] & 128);
    if (existed)
        make_old_file(data[1], data[4], target, names);
    if (target == Target::SymbolicLink)
        make_link(link_shape, names);
    const QString& saved = names.saved;
    const QString& name = target == Target::NewName        ? names.fresh
                          : target == Target::SymbolicLink ? names.link
                                                           : saved;
    const QString written = target == Target::NewName ? name : saved;
    const QString stale = copy_name(written, ".quindle-save-00c0ffee00c0ffee");
    if (copy_beside != CopyBeside::None)
        make_file(stale);
    if (copy_beside == CopyBeside::StaleWithSecondName)
        check(::link(encoded(stale).constData(), encoded(QStringLiteral("copy.txt")).constData()) == 0);
    std::optional<HeldLock> lock;
    if (copy_beside == CopyBeside::Locked)
        lock.emplace(stale);
    if (data[4] & 64)
        make_file(copy_name(written, ".1a2b3c"));
    std::optional<Snapshot> old = existed ? std::optional(snapshot(saved)) : std::nullopt;
    const FolderAcl acl_of_folder(folder_acl);
    const QStringList before = entries();
    const qsizetype broken = first_lone_surrogate(text);
    const QByteArray expected = quindle::encode_text_file(text, line_ends);

    const Outcome outcome
        = save(folder().filePath(name), text, tail, line_ends, choice, nth, size_limit);
    // Space claimed for the old file, or a write into it, by anyone but root
    // makes the kernel clear its set-group-ID bit (when group-executable);
    // the in-place path sets it back, unless a failed call kept it from it.
    if (old && ::geteuid() != 0 && outcome.fault_fired)
        old->mode &= ~mode_t(02000) | (snapshot(saved).mode & 02000);

    if (const auto& failure = outcome.failure) {
        const bool refused = existed
                             && ((old->mode & 0222) == 0 || (old->flags & refused_flags)
                                 || (target == Target::SymbolicLink
                                     && link_shape == LinkShape::TooManyLinks));
        const bool over_limit = choice && !choice->call && rlim_t(expected.size()) > size_limit;
        check(broken >= 0 || refused || outcome.fault_fired || over_limit);
        if (broken >= 0 && !refused && !outcome.fault_fired)
            check(QString::fromUtf8(failure->what()).endsWith(where_broken(text, tail, broken)));
        check(entries() == before);
        const bool damaged = failure->notice().contains(QStringLiteral("may now be damaged"));
        // A full disk must fail before a byte of the old file changes.
        check(!damaged || (existed && !over_limit));
        if (existed && !damaged) {
            check(snapshot(saved) == *old);
            if (target == Target::SecondLink)
                check(bytes_of(names.other) == old->bytes);
        }
        return 0;
    }

    check(broken < 0 && !outcome.data_lost);
    check(target != Target::SymbolicLink || link_shape != LinkShape::TooManyLinks);
    check(bytes_of(written) == expected);
    QString as_written = text;
    if (line_ends == quindle::LineEnds::CrLf)
        as_written.replace(u'\n', QStringLiteral("\r\n"));
    check(quindle::read_text_file(folder().filePath(written)) == as_loaded(as_written));
    // The copy a killed save left goes, unless a failed call kept the
    // clean-up (which may give up) from it.
    QStringList after = before;
    if (!existed)
        after.append(name);
    after.sort();
    const QStringList cleaned = [&] {
        QStringList names = after;
        if (copy_beside == CopyBeside::Stale)
            names.removeOne(stale);
        return names;
    }();
    check(entries() == cleaned || (outcome.fault_fired && entries() == after));
    const Snapshot now = snapshot(written);
    if (!existed) {
        check((folder_acl || now.mode == new_file_mode()) && now.owner == ::geteuid()
              && now.links == 1);
        return 0;
    }
    // Flags the old file's file system does not tell are not kept.
    const bool flags_unknown = outcome.fault_fired && choice->call == Call::GetFlags;
    check(now.mode == old->mode && now.owner == old->owner && now.group == old->group
          && now.links == old->links
          && (flags_unknown || (now.flags & kept_flags) == (old->flags & kept_flags)));
    // A file system that says it has no attributes or ACLs, or an attribute
    // that went while they were copied, leaves the new file's attributes as
    // they came: that is no fault of the save.
    const bool attributes_lost
        = outcome.fault_fired
          && ((choice->call == Call::Flistxattr && choice->error == ENOTSUP)
              || (choice->call == Call::Fgetxattr && choice->error == ENODATA)
              || (choice->call == Call::Fremovexattr && choice->error == ENOTSUP));
    check(attributes_lost || now.attributes == old->attributes);
    if (target == Target::SecondLink)
        check(bytes_of(names.other) == expected);
    if (target == Target::SymbolicLink)
        check(QFileInfo(folder().filePath(name)).isSymLink());
    return 0;
}
