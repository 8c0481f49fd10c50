/*
 * Checks how quindle's text-file functions decode, encode, load and save, down to exact bytes,
 * modes and messages. A function ending in _data makes rows; its namesake fetches one, acts, and
 * compares what came of it, mostly in a temporary folder of its own. error_of and failure_of turn
 * an exception into text, so success is an empty string and a failure compares word for word.
 * Tests that need failing syncs, their own mounts, another user or an alarm act inside in_child or
 * as_user, which hand the lambda's text back. Where a machine cannot give the needed condition,
 * the row is skipped.
 */
#include "child_process.h"
#include "failing_sync.h"
#include "failure.h"
#include "file_size_limit.h"
#include "full_disk.h"
#include "text_file.h"
#include "utf8_pieces.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <stdexcept>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

using quindle::LineEnds;

// addColumn and QFETCH carry a LineEnds through Qt's meta-type system, which has to know the type.
// The macro must stand outside any namespace, hence its place above the unnamed one.
Q_DECLARE_METATYPE(LineEnds)

namespace {

const QString fixtures = QStringLiteral(QUINDLE_FIXTURES);

// A file that cannot be opened gives a marker and not an empty array, so it cannot pass for an
// empty file in a comparison.
QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Truncating refills the same inode, so hard links, owner and mode stay as they were; the test of
// a file that changes during a read relies on this. The bytes are flushed when the QFile goes at
// the end. A failed check returns from this helper alone.
void write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives the what() text of a std::runtime_error, or an empty string when the action succeeds. An
// exception of another kind passes through to Qt Test, which counts it as a failure.
QString error_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The standard-error line and the notice of a failure, one line each, or
// an empty text when `action` succeeds.
QString failure_of(const std::function<void()>& action)
{
    // Handlers are tried from the top, so the one for quindle::Failure stands before the general
    // one. Any other exception comes back with a prefix that no expected message begins with, so
    // it shows up in the comparison's output.
    try {
        action();
    } catch (const quindle::Failure& failure) {
        return QString::fromUtf8(failure.what()) + u'\n' + failure.notice();
    } catch (const std::exception& error) {
        return u"not a quindle::Failure: "_qs + QString::fromUtf8(error.what());
    }
    return {};
}

QStringList entries_of(const QString& folder)
{
    // Hidden entries count, because a copy left over by a save may have a dotted name. QDir leaves
    // out named pipes, sockets and device nodes unless QDir::System is asked for, so the test of
    // refused writes compares stat_of as well. QDir sorts by name, which lets two listings be
    // compared directly.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// lstat describes a symbolic link itself and not its target. When there is nothing at the path the
// result is all zeros, so a name missing before and after an action compares as unchanged.
struct stat stat_of(const QString& path)
{
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

// Every extended attribute of a file, ACLs included, by name.
QMap<QByteArray, QByteArray> attributes_of(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    QMap<QByteArray, QByteArray> attributes;
    // 65536 bytes is the most Linux allows for the list of names and for one value, so neither
    // call needs to ask for the size first.
    QByteArray names(65536, Qt::Uninitialized);
    const ssize_t size = listxattr(name.constData(), names.data(), size_t(names.size()));
    // The list is a run of names that each end in a NUL, so splitting it leaves an empty last
    // piece, which is skipped: "user.origin" and its NUL give that name and an empty one. An
    // error, such as a file system without attributes, counts as length 0 and gives an empty map.
    for (const QByteArray& key : names.left(std::max<ssize_t>(size, 0)).split('\0')) {
        if (key.isEmpty())
            continue;
        QByteArray value(65536, Qt::Uninitialized);
        const ssize_t length
            = getxattr(name.constData(), key.constData(), value.data(), size_t(value.size()));
        attributes.insert(key, value.left(std::max<ssize_t>(length, 0)));
    }
    return attributes;
}

// A POSIX access ACL as the kernel keeps it in system.posix_acl_access:
// a version word, then (tag, permissions, id) entries in tag order.
QByteArray access_acl(std::initializer_list<std::array<quint32, 3>> entries)
{
    QByteArray acl;
    // Adds the low bytes of a value, lowest first, whatever the machine's own byte order:
    // append(2, 4) gives 02 00 00 00, and append(6, 2) gives 06 00.
    const auto append = [&acl](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl += char((value >> (8 * i)) & 0xFF);
    };
    append(2, 4);
    // An entry takes 2 + 2 + 4 = 8 bytes, so the five entries used below make 4 + 5 * 8 = 44. They
    // are written in the order given; sorting them by tag is the caller's part.
    for (const auto& [tag, permissions, id] : entries) {
        append(tag, 2);
        append(permissions, 2);
        append(id, 4);
    }
    return acl;
}

// The tag values of the kernel's ACL format. Just the entries for a named user or group carry an
// id; the others take acl_no_id. The mask caps what named users, named groups and the owning group
// may do.
constexpr quint32 acl_user_obj = 0x01, acl_user = 0x02, acl_group_obj = 0x04, acl_mask = 0x10,
                  acl_other = 0x20, acl_no_id = 0xFFFFFFFF;

// Someone who is neither the test nor the user it drops to.
constexpr uid_t stranger = 4242;

bool make_socket(const QString& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The path must fit into sun_path together with its closing NUL, which the zeroed structure
    // supplies. A temporary folder with a long path makes this fail, and with it the calling test.
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // Closing the socket does not remove its name: the node stays in the folder, and that node is
    // what the tests need.
    close(fd);
    return bound;
}

// Why a real full disk cannot be made here, or an empty text.
QString why_no_full_disk()
{
    static const QString why = [] {
        QTemporaryDir probe;
        return in_child([&] { return mount_small_tmpfs(probe.path(), 64); });
    }();
    return why;
}

// What a file holds, named by its bytes: a name need not be UTF-8.
QByteArray bytes_at(const QByteArray& path)
{
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<unreadable>";
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    close(fd);
    return bytes;
}

// Everything under a folder, by the bytes of its path below it: a link's
// target, a file's content, or that it is a folder.
QMap<QByteArray, QByteArray> tree_of(const QByteArray& folder, const QByteArray& below = {})
{
    // Paths below the folder begin with a slash, as in "/real/target.txt", and the expected
    // entries use the same form. A folder that cannot be opened adds no entries of its own.
    QMap<QByteArray, QByteArray> tree;
    DIR* dir = opendir((folder + below).constData());
    if (!dir)
        return tree;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const QByteArray relative = below + '/' + name;
        const QByteArray path = folder + relative;
        struct stat info {};
        // lstat keeps the walk from following links, so a link that leads upwards or round in a
        // loop cannot make the recursion endless.
        lstat(path.constData(), &info);
        if (S_ISLNK(info.st_mode)) {
            char target[4096];
            const ssize_t n = readlink(path.constData(), target, sizeof target);
            tree.insert(relative, "link to " + QByteArray(target, std::max<ssize_t>(n, 0)));
        } else if (S_ISDIR(info.st_mode)) {
            tree.insert(relative, "folder");
            tree.insert(tree_of(folder, relative));
        } else {
            // Whatever is neither a link nor a folder is opened for reading, and a named pipe
            // would wait there for a writer: call this for folders without pipes.
            tree.insert(relative, "file: " + bytes_at(path));
        }
    }
    closedir(dir);
    return tree;
}

// The inode flags (chattr) of a file, or -1 where there are none to read.
int flags_of(const QString& path)
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = -1;
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
        flags = -1;
    if (fd >= 0)
        close(fd);
    return flags;
}

// Sets inode flags on a file; returns why not, or an empty text.
QString set_flags(const QString& path, int flags)
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    // The ioctl sets the whole word of flags, so a caller who wants to add one has to combine it
    // with what flags_of returns. errno is kept before close, which may change it.
    const bool set = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    const int error = errno;
    close(fd);
    return set ? QString() : qt_error_string(error);
}

// Mounts `folder` again on itself, read-only, in a mount namespace of the
// calling (child) process; returns why not, or an empty text.
QString mount_read_only(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    // The namespace comes first: a mount made before it would show up in the whole system and
    // outlast the child.
    if (const QString why = enter_own_mount_namespace(); !why.isEmpty())
        return why;
    // Two calls are needed, because the kernel ignores MS_RDONLY while it makes a bind mount; a
    // remount of the new mount then takes it.
    if (mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0
        || mount(nullptr, name.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return QStringLiteral("no read-only bind mount: %1").arg(qt_error_string(errno));
    return {};
}

} // namespace

// Slots with a _data partner run once for each row, the rest once. Each test that writes files
// makes its own QTemporaryDir, so none depends on what another left behind.
class TestTextFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decode_data();
    void decode();
    void decode_refuses_invalid_utf8_data();
    void decode_refuses_invalid_utf8();
    void encode_data();
    void encode();
    void line_end_fixtures_load_alike();
    void read_refuses_what_is_no_regular_file_data();
    void read_refuses_what_is_no_regular_file();
    void open_refuses_what_was_swapped_in_data();
    void open_refuses_what_was_swapped_in();
    void read_refuses_a_file_that_changed_while_it_was_read_data();
    void read_refuses_a_file_that_changed_while_it_was_read();
    void save_refuses_a_file_of_the_kernel_data();
    void save_refuses_a_file_of_the_kernel();
    void read_follows_a_symbolic_link();
    void write_gives_exact_bytes_and_replaces();
    void saved_bytes_do_not_depend_on_the_pieces_data();
    void saved_bytes_do_not_depend_on_the_pieces();
    void failed_write_keeps_the_old_file();
    void refused_writes_leave_everything_as_it_was_data();
    void refused_writes_leave_everything_as_it_was();
    void saved_files_get_the_usual_permissions();
    void save_on_a_full_disk_fails_and_keeps_the_old_file_data();
    void save_on_a_full_disk_fails_and_keeps_the_old_file();
    void save_refuses_a_broken_character_data();
    void save_refuses_a_broken_character();
    void messages_show_control_characters_escaped_data();
    void messages_show_control_characters_escaped();
    void failures_are_told_in_plain_words_data();
    void failures_are_told_in_plain_words();
    void save_keeps_what_the_file_was_data();
    void save_keeps_what_the_file_was();
    void a_file_size_limit_refuses_the_save_before_its_first_byte_data();
    void a_file_size_limit_refuses_the_save_before_its_first_byte();
    void failed_sync_fails_the_save_data();
    void failed_sync_fails_the_save();
    void save_through_links_writes_what_the_kernel_reaches_data();
    void save_through_links_writes_what_the_kernel_reaches();
    void save_takes_the_longest_path_the_kernel_takes_data();
    void save_takes_the_longest_path_the_kernel_takes();
    void save_tells_why_a_file_may_not_change_data();
    void save_tells_why_a_file_may_not_change();
    void a_killed_save_leaves_no_copy_data();
    void a_killed_save_leaves_no_copy();
    void a_later_save_removes_the_copy_a_killed_save_left();
};

void TestTextFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("LF") << QByteArray("a\nb\n") << u"a\nb\n"_qs;
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << u"a\nb\n"_qs;
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << u"a\nb\n"_qs;
    // CR LF counts as one line break, and so does a CR or an LF on its own. This row therefore
    // gives two breaks, from a lone CR and a pair, and "LF CR" below also gives two.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << u"a\n\nb"_qs;
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << u"a\n\nb"_qs;
    QTest::newRow("BOM stays") << QByteArray("\xEF\xBB\xBFhi") << QString(QChar(0xFEFF)) + u"hi"_qs;
    QTest::newRow("BOM alone") << QByteArray("\xEF\xBB\xBF") << QString(QChar(0xFEFF));
    // Lengths are given on both sides because a literal's text would otherwise stop at the NUL.
    QTest::newRow("NUL stays") << QByteArray("a\0b", 3) << QStringView(u"a\0b", 3).toString();
    QTest::newRow("astral") << QByteArray("\xF0\x9F\x98\x80") << u"\U0001F600"_qs;
    // The literal is split so that b is not read as another digit of the hex escape. U+2029 is a
    // paragraph separator and not one of the line ends that are turned into LF.
    QTest::newRow("U+2029 stays") << QByteArray("a\xE2\x80\xA9" "b") << u"a\u2029b"_qs;
}

void TestTextFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(quindle::decode_text_file(bytes), text);
}

void TestTextFile::decode_refuses_invalid_utf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF");
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF");
    // The bits of ED A0 80 give U+D800, half of a surrogate pair, which UTF-8 may not encode. F4
    // 90 80 80 in the next row gives U+110000, one past the last code point.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80");
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
    QTest::newRow("five-byte form") << QByteArray("\xF8\x88\x80\x80\x80");
    QTest::newRow("truncated at end") << QByteArray("ok \xE2\x82");
    QTest::newRow("stray continuation") << QByteArray("a\x80" "b");
    QTest::newRow("0xFF") << QByteArray("\xFF");
    // A fixture that could not be read would come as the marker of bytes_of, which is plain ASCII
    // and valid UTF-8, so the row would fail rather than pass unnoticed.
    QTest::newRow("latin-1") << bytes_of(fixtures + u"/latin1.txt"_qs);
    QTest::newRow("truncated fixture") << bytes_of(fixtures + u"/truncated_utf8.txt"_qs);
}

void TestTextFile::decode_refuses_invalid_utf8()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(error_of([&] { quindle::decode_text_file(bytes); }), u"not valid UTF-8 text"_qs);
}

void TestTextFile::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LineEnds>("line_ends");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("LF") << u"a\nb"_qs << LineEnds::Lf << QByteArray("a\nb");
    QTest::newRow("CR LF") << u"a\n\nb\n"_qs << LineEnds::CrLf << QByteArray("a\r\n\r\nb\r\n");
    QTest::newRow("no BOM added") << u"é"_qs << LineEnds::Lf << QByteArray("\xC3\xA9");
    QTest::newRow("BOM char kept") << QString(QChar(0xFEFF)) + u'x' << LineEnds::CrLf
                                   << QByteArray("\xEF\xBB\xBFx");
    QTest::newRow("empty") << QString() << LineEnds::CrLf << QByteArray();
}

void TestTextFile::encode()
{
    QFETCH(QString, text);
    QFETCH(LineEnds, line_ends);
    QFETCH(QByteArray, bytes);
    QCOMPARE(quindle::encode_text_file(text, line_ends), bytes);
    // The way back gives the same text for either line end, since decoding turns both to LF. This
    // holds for texts without a CR, and no row has one.
    QCOMPARE(quindle::decode_text_file(bytes), text);
}

void TestTextFile::line_end_fixtures_load_alike()
{
    // The LF fixture is checked against a literal first and then serves as the measure for the CR
    // LF and CR ones.
    const QString lf = quindle::read_text_file(fixtures + u"/lines_lf.txt"_qs);
    QCOMPARE(lf, u"First line\nSecond line with é and 中\n\nLast line"_qs);
    QCOMPARE(quindle::read_text_file(fixtures + u"/lines_crlf.txt"_qs), lf);
    QCOMPARE(quindle::read_text_file(fixtures + u"/lines_cr.txt"_qs), lf);
    QCOMPARE(quindle::read_text_file(fixtures + u"/with_bom.txt"_qs),
             QString(QChar(0xFEFF)) + u"Hello\n"_qs);
}

void TestTextFile::read_refuses_what_is_no_regular_file_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << u"missing"_qs << u"no such file"_qs;
    QTest::newRow("folder") << u"folder"_qs << u"not a regular file"_qs;
    QTest::newRow("named pipe") << u"fifo"_qs << u"not a regular file"_qs;
    QTest::newRow("device") << u"device"_qs << u"not a regular file"_qs;
    QTest::newRow("a kernel file, which passes for a regular one") << u"kernel"_qs << u"not a regular file"_qs;
    QTest::newRow("broken link") << u"broken link"_qs << u"no such file"_qs;
    QTest::newRow("invalid UTF-8") << u"invalid"_qs << u"not valid UTF-8 text"_qs;
}

void TestTextFile::read_refuses_what_is_no_regular_file()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);

    QTemporaryDir dir;
    QString path = dir.filePath(u"target.txt"_qs);
    // The row "missing" matches no branch, so nothing exists at the path. Two rows leave the
    // temporary folder and point at /dev/zero, whose bytes never end, and at a file of /proc. The
    // broken link is made to a name that is not there, and the error has to name the link.
    if (kind == u"folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"device")
        path = u"/dev/zero"_qs;
    else if (kind == u"kernel")
        path = u"/proc/self/status"_qs;
    else if (kind == u"broken link")
        QVERIFY(QFile::link(dir.filePath(u"gone.txt"_qs), path));
    else if (kind == u"invalid")
        QVERIFY(QFile::copy(fixtures + u"/latin1.txt"_qs, path));

    const QString error = error_of([&] { quindle::read_text_file(path); });
    QCOMPARE(error, u'"' + path + u"\": "_qs + cause);
}

// What the name holds when the file is opened, after it was looked at: a
// named pipe must be refused at once, not waited on for a writer.
void TestTextFile::open_refuses_what_was_swapped_in_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("notice");
    QTest::newRow("named pipe") << u"fifo"_qs
                                << u"Could not load target.txt: it is a named pipe, not a text file. "
                                   u"Choose a text file."_qs;
    QTest::newRow("folder") << u"folder"_qs
                            << u"Could not load target.txt: it is a folder, not a text file. "
                               u"Choose a text file."_qs;
    QTest::newRow("socket") << u"socket"_qs
                            << u"Could not load target.txt: it is a socket, not a text file. "
                               u"Choose a text file."_qs;
}

void TestTextFile::open_refuses_what_was_swapped_in()
{
    QFETCH(QString, kind);
    QFETCH(QString, notice);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"target.txt"_qs);
    // The odd object is there from the start and open_text_file is called directly, which stands
    // for a swap made after an earlier look at the path.
    if (kind == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == u"socket")
        QVERIFY(make_socket(path));

    // In a child with an alarm: an open that waits ends it, and the test.
    const QString failure = in_child([&] {
        // The alarm's default action kills the child after 20 seconds, so an open that waits for a
        // writer ends as a wrong answer in the comparison below and not as a hanging test.
        alarm(20);
        QFile file;
        return failure_of([&] { quindle::open_text_file(file, path); });
    });
    QCOMPARE(failure, u'"' + path + u"\": not a regular file\n"_qs + notice);
}

// The size is checked, then the bytes are read: a file that changes in
// between is refused, whichever way it changed.
void TestTextFile::read_refuses_a_file_that_changed_while_it_was_read_data()
{
    QTest::addColumn<QByteArray>("old_bytes");
    QTest::addColumn<QByteArray>("now");
    // Each é takes two bytes, so the text has 2,000 and its first 999 end in the middle of the
    // 500th character. Such a cut must be told as a change of the file, not as invalid UTF-8.
    const QByteArray accents = QString(1000, u'\u00e9').toUtf8();
    QTest::newRow("grew") << QByteArray("the first words\n") << QByteArray("the first words\nand more\n");
    QTest::newRow("cut short") << QByteArray("the first words\nand more\n") << QByteArray("the first words\n");
    QTest::newRow("cut inside a character") << accents << accents.left(999);
    QTest::newRow("emptied") << accents << QByteArray();
}

void TestTextFile::read_refuses_a_file_that_changed_while_it_was_read()
{
    QFETCH(QByteArray, old_bytes);
    QFETCH(QByteArray, now);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"moving.txt"_qs);
    write_bytes(path, old_bytes);
    const QString failure = failure_of([&] {
        // The second argument is called with the size found, before the bytes are read; the test
        // uses that moment to put other bytes into the same file.
        quindle::read_text_file(path, [&](qint64 size) {
            QCOMPARE(size, old_bytes.size());
            write_bytes(path, now);
        });
    });
    QCOMPARE(failure, u'"' + path + u"\": the file changed while it was read\nCould not load moving.txt: it "_qs
                          u"changed while it was read. Load it again once nothing writes to it."_qs);
}

// Files of the kernel's own file systems pass for regular ones, but writing
// one changes the running system: each is refused before it is opened.
void TestTextFile::save_refuses_a_file_of_the_kernel_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("through_link");
    QTest::newRow("this process's name") << u"/proc/self/comm"_qs << false;
    QTest::newRow("this process's name, through a symbolic link") << u"/proc/self/comm"_qs << true;
    QTest::newRow("the machine's name (root may write it)") << u"/proc/sys/kernel/hostname"_qs << false;
}

void TestTextFile::save_refuses_a_file_of_the_kernel()
{
    QFETCH(QString, path);
    QFETCH(bool, through_link);
    if (path.endsWith(u"hostname"_qs) && geteuid() != 0)
        QSKIP("only root may write the machine's name");
    QFile kernel_file(path);
    QVERIFY(kernel_file.open(QIODevice::ReadOnly));
    const QByteArray before = kernel_file.readAll();
    kernel_file.close();

    QTemporaryDir dir;
    QString saved = path;
    if (through_link) {
        saved = dir.filePath(u"link.txt"_qs);
        QVERIFY(QFile::link(path, saved));
    }
    // The same bytes as it holds, so that a save let through by a fault
    // changes nothing of the machine's; "hostname" shows whether it was tried.
    const QString text = path.endsWith(u"comm"_qs) ? u"hostname\n"_qs : QString::fromUtf8(before);
    const QString failure = failure_of([&] { quindle::write_text_file(saved, text, LineEnds::Lf); });

    const QString name = through_link ? u"link.txt"_qs : QFileInfo(path).fileName();
    QCOMPARE(failure, u'"' + saved + u"\": a kernel file on proc, not a regular file\nCould not save over "_qs
                          + name + u": it is a kernel file (on proc), not a regular file. Choose another name."_qs);
    // The refusal alone is not enough: the kernel file must still hold what it held, and nothing
    // may have been made beside the link. In the comm rows a write would show, as they save the
    // word hostname.
    QVERIFY(kernel_file.open(QIODevice::ReadOnly));
    QCOMPARE(kernel_file.readAll(), before);
    if (through_link)
        QCOMPARE(entries_of(dir.path()), QStringList{u"link.txt"_qs});
}

void TestTextFile::read_follows_a_symbolic_link()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(u"link.txt"_qs);
    QVERIFY(QFile::link(fixtures + u"/lines_crlf.txt"_qs, link));
    QCOMPARE(quindle::read_text_file(link), quindle::read_text_file(fixtures + u"/lines_lf.txt"_qs));
}

void TestTextFile::write_gives_exact_bytes_and_replaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_qs);
    quindle::write_text_file(path, u"one\ntwo é"_qs, LineEnds::Lf);
    QCOMPARE(bytes_of(path), QByteArray("one\ntwo \xC3\xA9"));
    quindle::write_text_file(path, u"x\ny"_qs, LineEnds::CrLf);
    QCOMPARE(bytes_of(path), QByteArray("x\r\ny"));
    // A tail is written as if joined to the text: a pair may straddle them.
    quindle::write_text_file(path, u"x\n"_qs + QChar(0xD800), LineEnds::CrLf, QChar(0xDC00) + u"\n12"_qs);
    // D800 ends the text and DC00 begins the tail; joined, they are U+10000, the bytes F0 90 80
    // 80.
    QCOMPARE(bytes_of(path), QByteArray("x\r\n\xF0\x90\x80\x80\r\n12"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.txt"_qs});
}

// A big text is saved a piece at a time: the bytes are those of the whole
// text at once, wherever a piece ends (a surrogate pair or a line break on
// its edge, a pair straddling the text and the key there), and written in
// place too. The fixture has CR LF line ends, U+2028, U+2029, a leading
// U+FEFF, NUL, and characters outside the BMP.
void TestTextFile::saved_bytes_do_not_depend_on_the_pieces_data()
{
    QTest::addColumn<qsizetype>("filler");
    QTest::addColumn<qsizetype>("key_from"); // where the key begins, or -1 for none
    QTest::addColumn<LineEnds>("line_ends");
    QTest::addColumn<bool>("linked");

    const QString text = quindle::read_text_file(fixtures + u"/saved_crlf.txt"_qs);
    // Index of the first high surrogate in the loaded text. pair and lf count UTF-16 units after
    // loading, when each CR LF has become a single LF.
    const qsizetype pair
        = std::find_if(text.begin(), text.end(), [](QChar c) { return c.isHighSurrogate(); }) - text.begin();
    const qsizetype lf = text.indexOf(u'\n');
    QVERIFY(pair < text.size() && lf > 0);
    // Counted in UTF-16 units. If a piece had 1,000 of them and the pair began at 40,
    // last_of_piece would give 1000 - 1 - 40 = 959: after that much filler the high half is unit
    // 999, the last of the first piece, and the low half is the first of the next.
    const qsizetype edge = quindle::utf8_piece_units;
    // With `filler` units before the fixture, its unit at `at` ends the first piece.
    const auto last_of_piece = [edge](qsizetype at) { return edge - 1 - at; };
    const auto row = [](const char* name, qsizetype filler, qsizetype key_from, LineEnds line_ends,
                        bool linked) { QTest::newRow(name) << filler << key_from << line_ends << linked; };
    row("small, CR LF", 0, -1, LineEnds::CrLf, false);
    row("small, LF", 0, -1, LineEnds::Lf, false);
    row("pair on a piece's edge, CR LF", last_of_piece(pair), -1, LineEnds::CrLf, false);
    row("pair on a piece's edge, LF", last_of_piece(pair), -1, LineEnds::Lf, false);
    row("line break ending a piece", last_of_piece(lf), -1, LineEnds::CrLf, false);
    // The text ends after exactly one piece, right between the halves: the high one is the last
    // unit of the text, the low one the first of the key.
    row("pair across the text and the key on a piece's edge", last_of_piece(pair), edge, LineEnds::CrLf, false);
    // The key begins 3 units before the end of the second piece and the fixture 7 units after it,
    // so the key starts with 10 units of filler and the fixture lies wholly in the key.
    row("pieces on in the key, written in place", 2 * edge + 7, 2 * edge - 3, LineEnds::Lf, true);
    row("pair on a piece's edge, written in place", last_of_piece(pair), -1, LineEnds::CrLf, true);
}

void TestTextFile::saved_bytes_do_not_depend_on_the_pieces()
{
    QFETCH(qsizetype, filler);
    QFETCH(qsizetype, key_from);
    QFETCH(LineEnds, line_ends);
    QFETCH(bool, linked);

    // The expected bytes come from the fixture on disk and not from the encoder, so they cannot
    // share a fault with it.
    QByteArray fixture_bytes = bytes_of(fixtures + u"/saved_crlf.txt"_qs);
    if (line_ends == LineEnds::Lf)
        fixture_bytes.replace("\r\n", "\n");
    const QString whole = QString(filler, u'x') + quindle::read_text_file(fixtures + u"/saved_crlf.txt"_qs);
    const QByteArray expected = QByteArray(filler, 'x') + fixture_bytes;
    QVERIFY(quindle::encode_text_file(whole, line_ends) == expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"saved.txt"_qs);
    const QString other = dir.filePath(u"other name.txt"_qs);
    // A second hard link makes the save write in place, because a replacement would leave the
    // other name with the old content.
    if (linked) {
        write_bytes(path, "old\n");
        QCOMPARE(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    }
    // Without a key the split is at the end, which leaves an empty tail. Otherwise the same text
    // is handed over in two views, and the saved bytes must not differ.
    const qsizetype split = key_from < 0 ? whole.size() : key_from;
    quindle::write_text_file(path, QStringView(whole).first(split), line_ends,
                             QStringView(whole).sliced(split));
    const QByteArray saved = bytes_of(path);
    // The sizes come first, since std::mismatch walks the length of the saved bytes and needs at
    // least as many expected ones.
    QCOMPARE(saved.size(), expected.size());
    const auto differ = std::mismatch(saved.begin(), saved.end(), expected.begin());
    QVERIFY2(differ.first == saved.end(),
             qPrintable(QStringLiteral("first differs at byte %1").arg(differ.first - saved.begin())));
    if (linked)
        QVERIFY(bytes_of(other) == expected);
}

void TestTextFile::failed_write_keeps_the_old_file()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"precious.txt"_qs);
    const QByteArray old_bytes = "the old content\n";
    write_bytes(path, old_bytes);

    QString error;
    {
        // The limit object lives in this block alone, so the checks after it run without it.
        // 100,000 bytes are far over the 4,096 allowed, so the save cannot succeed.
        const FileSizeLimit limit(4096);
        QVERIFY(limit.active());
        error = error_of([&] { quindle::write_text_file(path, QString(100000, u'x'), LineEnds::Lf); });
    }

    QVERIFY2(error.startsWith(u'"' + path + u"\": "_qs), qPrintable(error));
    QCOMPARE(bytes_of(path), old_bytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"precious.txt"_qs});
}

void TestTextFile::refused_writes_leave_everything_as_it_was_data()
{
    QTest::addColumn<QString>("kind");
    // An empty cause leaves the wording open: such a row checks just that the message begins with
    // the quoted path.
    QTest::addColumn<QString>("cause");
    QTest::newRow("target is a folder") << u"folder"_qs << u"is a folder"_qs;
    QTest::newRow("read-only file") << u"read-only"_qs << u"the file is read-only"_qs;
    QTest::newRow("no such folder") << u"no folder"_qs << QString();
    QTest::newRow("new file in a folder without write permission") << u"locked folder"_qs << QString();
    QTest::newRow("named pipe") << u"fifo"_qs << u"not a regular file"_qs;
    QTest::newRow("socket") << u"socket"_qs << u"not a regular file"_qs;
    QTest::newRow("device") << u"device"_qs << u"not a regular file"_qs;
    QTest::newRow("link to a named pipe") << u"link to fifo"_qs << u"not a regular file"_qs;
}

void TestTextFile::refused_writes_leave_everything_as_it_was()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    if (kind == u"locked folder" && geteuid() == 0)
        QSKIP("root writes into any folder");
    if (kind == u"device" && geteuid() != 0)
        QSKIP("only root makes device nodes");

    QTemporaryDir dir;
    QString path = dir.filePath(u"target.txt"_qs);
    const QByteArray old_bytes = "old\n";
    if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"read-only") {
        write_bytes(path, old_bytes);
        // Root may open such a file for writing all the same, and this row is not skipped for
        // root: the refusal has to come from the mode bits.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (kind == u"no folder") {
        path = dir.filePath(u"no/such/folder/target.txt"_qs);
    } else if (kind == u"locked folder") {
        write_bytes(dir.filePath(u"old.txt"_qs), old_bytes);
        // The owner may list and enter the folder but not add a name to it. The target itself does
        // not exist, so the save would have to create one.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    } else if (kind == u"fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0666), 0);
    } else if (kind == u"socket") {
        QVERIFY(make_socket(path));
    } else if (kind == u"device") {
        // A copy of /dev/null: replacing it must not happen either.
        QCOMPARE(mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    } else if (kind == u"link to fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(u"pipe"_qs)).constData(), 0666), 0);
        QVERIFY(QFile::link(dir.filePath(u"pipe"_qs), path));
    }
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // The listing above leaves out pipes, sockets and device nodes, so the node's mode and inode
    // number are kept as well. They show a replacement under the same name, which a listing
    // cannot.
    const struct stat node_before = stat_of(path);
    const struct stat pipe_before = stat_of(dir.filePath(u"pipe"_qs));

    const QString error = error_of([&] { quindle::write_text_file(path, u"new"_qs, LineEnds::Lf); });
    // Write permission comes back before the checks, as any of them may return and the temporary
    // folder could then not be emptied.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY2(error.startsWith(u'"' + path + u"\": "_qs), qPrintable(error));
    if (!cause.isEmpty())
        QCOMPARE(error, u'"' + path + u"\": "_qs + cause);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    if (QFileInfo(path).isFile())
        QCOMPARE(bytes_of(path), old_bytes);
    QCOMPARE(stat_of(path).st_mode, node_before.st_mode);
    QCOMPARE(stat_of(path).st_ino, node_before.st_ino);
    QCOMPARE(stat_of(dir.filePath(u"pipe"_qs)).st_mode, pipe_before.st_mode);
}

void TestTextFile::saved_files_get_the_usual_permissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"notes.txt"_qs);
    // umask belongs to the whole process, so it is put back directly after the save and before any
    // check can return.
    const mode_t old_umask = umask(027);
    quindle::write_text_file(path, u"a"_qs, LineEnds::Lf);
    umask(old_umask);
    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640)); // 0666 less the umask

    // From here the mode must come from the old file: 0604 denies the group what others may do,
    // which a file made anew under a common umask would not show.
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0604), 0);
    quindle::write_text_file(path, u"b"_qs, LineEnds::Lf);
    QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0604));
    QCOMPARE(bytes_of(path), QByteArray("b"));
}

void TestTextFile::save_on_a_full_disk_fails_and_keeps_the_old_file_data()
{
    // free_kib is the room left on the disk, or the file size limit where there is no tmpfs. links
    // above 1 mean a second hard link and so a save in place; fits says whether the save must
    // succeed.
    QTest::addColumn<int>("free_kib");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("links");
    QTest::addColumn<bool>("fits");

    // Qt's file buffer holds 16 KiB: sizes below, at and above it.
    QTest::newRow("full, 1 byte") << 0 << 1 << 1 << false;
    QTest::newRow("full, 4 KiB") << 0 << 4096 << 1 << false;
    QTest::newRow("full, 16 KiB - 1") << 0 << 16383 << 1 << false;
    QTest::newRow("full, 16 KiB") << 0 << 16384 << 1 << false;
    QTest::newRow("full, 16 KiB + 1") << 0 << 16385 << 1 << false;
    QTest::newRow("8 KiB free, 10,000 bytes") << 8 << 10000 << 1 << false;
    QTest::newRow("16 KiB free, 16 KiB + 1") << 16 << 16385 << 1 << false;
    QTest::newRow("16 KiB free, 100,000 bytes") << 16 << 100000 << 1 << false;
    // tmpfs hands out whole pages: with pages of 4 KiB, 4,000 bytes take one of the two that are
    // free.
    QTest::newRow("8 KiB free, 4,000 bytes fit") << 8 << 4000 << 1 << true;
    QTest::newRow("16 KiB free, 16 KiB fit") << 16 << 16384 << 1 << true;
    // A hard-linked file is written in place: the space is claimed first.
    QTest::newRow("in place, full, 10,000 bytes") << 0 << 10000 << 2 << false;
    QTest::newRow("in place, 8 KiB free, 16 KiB + 1") << 8 << 16385 << 2 << false;
    // The old file's 16 bytes already hold a whole page, so 100 new bytes need no other one
    // although the disk is full.
    QTest::newRow("in place, full, fits the old file's page") << 0 << 100 << 2 << true;
}

void TestTextFile::save_on_a_full_disk_fails_and_keeps_the_old_file()
{
    QFETCH(int, free_kib);
    QFETCH(int, size);
    QFETCH(int, links);
    QFETCH(bool, fits);
    const QString why_not = why_no_full_disk();
    if (!why_not.isEmpty()) {
        if (links > 1)
            QSKIP("a file size limit stands in for the full disk here, and it fails writes in "
                  "place unlike a full disk");
        qInfo("No tmpfs of our own (%s): a file size limit stands in for the full disk", qPrintable(why_not));
    }

    QTemporaryDir dir;
    const QString disk = dir.path();
    // QVERIFY and QCOMPARE cannot be used in this lambda, as they return without a value. Each
    // step answers with a sentence on what went wrong, an empty text means that all went well, and
    // the parent checks that one string.
    const QString answer = in_child([&]() -> QString {
        // Without a tmpfs of our own, a file size limit fails writes the same way.
        const bool tmpfs = why_not.isEmpty() && mount_small_tmpfs(disk, 256).isEmpty();
        const QString path = disk + u"/precious.txt"_qs;
        const QString other_name = disk + u"/other name.txt"_qs;
        const QByteArray old_bytes = "the old content\n";
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(old_bytes) != old_bytes.size())
                return u"could not write the old file"_qs;
        }
        if (links > 1
            && link(QFile::encodeName(path).constData(), QFile::encodeName(other_name).constData()) != 0)
            return u"no hard link"_qs;
        QStringList entries = entries_of(disk);
        std::unique_ptr<FileSizeLimit> limit;
        if (tmpfs) {
            if (const QString why = fill_leaving(disk + u"/filler"_qs, free_kib * 1024); !why.isEmpty())
                return why;
            // Listed again after the filler is written, because that file now counts among the
            // entries of the disk.
            entries = entries_of(disk);
        } else {
            // With free_kib 0 no byte may be written at all; with 8 the limit is 8,192 bytes,
            // which lets 4,000 pass and stops 10,000.
            limit = std::make_unique<FileSizeLimit>(rlim_t(free_kib) * 1024);
        }

        const QString text(size, u'n');
        const QString failure = failure_of([&] { quindle::write_text_file(path, text, LineEnds::Lf); });
        limit.reset();
        const QByteArray now = bytes_of(path);
        if (entries_of(disk) != entries)
            return u"the folder now holds "_qs + entries_of(disk).join(u", "_qs);
        if (links > 1 && bytes_of(other_name) != now)
            return u"the two names of the file differ"_qs;
        // For a save that must succeed, its failure text is the answer; without one, wrong content
        // is reported, and an empty string ends the row as passed.
        if (fits)
            return !failure.isEmpty() ? failure : now != text.toUtf8() ? u"wrong content"_qs : QString();
        if (failure.isEmpty())
            return QStringLiteral("reported saved; the file holds %1 bytes").arg(now.size());
        if (now != old_bytes)
            return QStringLiteral("the old file now holds %1 bytes").arg(now.size());
        const QString cause = tmpfs ? u"No space left on device"_qs : u"File too large"_qs;
        // The size in the notice is written with one decimal and a no-break space, so 8 * 1024
        // bytes read as 8.0 kB.
        const QString notice
            = tmpfs ? u"Could not save precious.txt: the disk is full. Free some space, or choose "
                      u"another folder. The old file is unchanged."_qs
                    : u"Could not save precious.txt: it would be larger than this program may write a "
                      u"file (its file size limit, ulimit -f, is "_qs
                          + QLocale::c()
                                 .formattedDataSize(free_kib * 1024, 1, QLocale::DataSizeTraditionalFormat)
                                 .replace(u' ', QChar::Nbsp)
                          + u"). Start the program with a higher limit, or save a shorter text. The old "_qs
                            u"file is unchanged."_qs;
        if (failure != u'"' + path + u"\": "_qs + cause + u'\n' + notice)
            return failure;
        return {};
    });
    QVERIFY2(answer.isEmpty(), qPrintable(answer));
}

void TestTextFile::save_refuses_a_broken_character_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("where");

    const QChar high(0xD800);
    const QChar low(0xDC00);
    // Lines, columns and key positions count from 1, and a surrogate pair counts as one character.
    const QString in_text = u"the text has a broken character at line %1, column %2"_qs;
    const QString in_key = u"the key has a broken character at position %1"_qs;
    const auto row = [](const char* name, const QString& text, const QString& key, const QString& where) {
        QTest::newRow(name) << text << key << where;
    };
    row("lone high surrogate", u"ab"_qs + high + u"cd"_qs, {}, in_text.arg(1).arg(3));
    // The pair is column 1, so the lone half after it is column 2, although it is the third UTF-16
    // unit.
    row("lone low surrogate after a pair", u"\U0001F600"_qs + low, {}, in_text.arg(1).arg(2));
    row("lone high surrogate at the very end", u"one\ntwo\nxy"_qs + high, {}, in_text.arg(3).arg(3));
    row("two high surrogates, then a pair", QString(high) + u"\U0001F600"_qs, {}, in_text.arg(1).arg(1));
    // Two pairs and an x are columns 1 to 3 of the second line, so the lone half is column 4.
    row("on a later line, after a pair", u"first\n\U0001D400\U0001D401x"_qs + low, {}, in_text.arg(2).arg(4));
    row("lone high surrogate before the key", u"ab"_qs + high, u"12"_qs, in_text.arg(1).arg(3));
    // The key is counted alone: the text's lines are none of its business.
    row("lone low surrogate starting the key", u"x\n"_qs, low + u"12"_qs, in_key.arg(1));
    row("lone high surrogate ending the key", u"one\n"_qs, u"12"_qs + high, in_key.arg(3));
    // The key's first unit completes the pair begun at the end of the text, so it is no fault, yet
    // it counts as position 1. The digit is 2 and the lone half 3.
    row("in the key after a pair that straddles", u"a"_qs + high, low + u"1"_qs + low, in_key.arg(3));
    // Found as the pieces are made, after the first ones were written.
    const qsizetype later = quindle::utf8_piece_units + 10;
    row("in a later piece", QString(later, u'x') + high + u'y', {}, in_text.arg(1).arg(later + 1));
    row("in a later piece of the key", u"x"_qs, QString(later, u'1') + low, in_key.arg(later + 1));
}

void TestTextFile::save_refuses_a_broken_character()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, where);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"letter.txt"_qs);
    const QByteArray old_bytes = "old\n";
    write_bytes(path, old_bytes);
    const QString fresh = dir.filePath(u"fresh.txt"_qs);

    // The standard-error line tells the same place, in its own words.
    QString logged = where;
    logged.replace(u"the text has a broken character at"_qs, u"at"_qs)
        .replace(u"the key has a broken character at"_qs, u"in the key at"_qs);
    QCOMPARE(failure_of([&] { quindle::write_text_file(path, text, LineEnds::CrLf, key); }),
             u'"' + path + u"\": a broken character (a lone UTF-16 surrogate) "_qs + logged
                 + u"\nCould not save letter.txt: "_qs + where + u". Delete it and save again."_qs);
    QCOMPARE(bytes_of(path), old_bytes);
    // With a name that does not exist yet, the failed save may not leave an empty or partial file;
    // the listing after it covers this save and the one before.
    QVERIFY(!failure_of([&] { quindle::write_text_file(fresh, text, LineEnds::Lf, key); }).isEmpty());
    QCOMPARE(entries_of(dir.path()), QStringList{u"letter.txt"_qs});

    // A file with a second name is written in place: refused before any
    // byte of it changes.
    const QString other = dir.filePath(u"other name.txt"_qs);
    QCOMPARE(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    QVERIFY(failure_of([&] { quindle::write_text_file(path, text, LineEnds::Lf, key); }).contains(where));
    QCOMPARE(bytes_of(path), old_bytes);
    QCOMPARE(entries_of(dir.path()), (QStringList{u"letter.txt"_qs, u"other name.txt"_qs}));

    // What failed too is not what the user is told to mend first.
    const QString nowhere = dir.filePath(u"no such folder/letter.txt"_qs);
    QVERIFY(failure_of([&] { quindle::write_text_file(nowhere, text, LineEnds::Lf, key); }).contains(where));
}

void TestTextFile::messages_show_control_characters_escaped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    // Common controls get a short form such as \n, the rest their code point in lower-case hex in
    // braces. Without it the line feed in this name would split the message in two, and the second
    // line would look like one of the program's own.
    QTest::newRow("line feed") << u"a\nquindles-decoder: b.txt"_qs << u"a\\nquindles-decoder: b.txt"_qs;
    QTest::newRow("carriage return and tab") << u"a\r\tb.txt"_qs << u"a\\r\\tb.txt"_qs;
    QTest::newRow("terminal escape") << u"\x1b[2Kred.txt"_qs << u"\\u{1b}[2Kred.txt"_qs;
    QTest::newRow("line separator") << u"a\u2028b.txt"_qs << u"a\\u{2028}b.txt"_qs;
    // U+202E would make a terminal or window show what follows it from right to left, so the name
    // would seem to end differently.
    QTest::newRow("right-to-left override") << u"a\u202Etxt.exe"_qs << u"a\\u{202e}txt.exe"_qs;
    QTest::newRow("plain name") << u"lettre é 中.txt"_qs << u"lettre é 中.txt"_qs;
}

void TestTextFile::messages_show_control_characters_escaped()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    QTemporaryDir dir;
    const QString missing = dir.filePath(name);
    QCOMPARE(failure_of([&] { quindle::read_text_file(missing); }),
             u'"' + dir.path() + u'/' + shown + u"\": no such file\nCould not load "_qs + shown
                 + u": there is no such file. Choose another file."_qs);

    // Here the odd name is a folder's, so the notice has to escape a folder as well; the file
    // shown is x.txt.
    const QString in_missing_folder = dir.filePath(name + u"/x.txt"_qs);
    QCOMPARE(failure_of([&] { quindle::write_text_file(in_missing_folder, u"x"_qs, LineEnds::Lf); }),
             u'"' + dir.path() + u'/' + shown + u"/x.txt\": No such file or directory\n"_qs
                 + u"Could not save x.txt: there is no folder "_qs + dir.path() + u'/' + shown
                 + u". Choose another folder."_qs);

    // Such a name is still a good name to save under and load from.
    quindle::write_text_file(missing, u"kept"_qs, LineEnds::Lf);
    QCOMPARE(quindle::read_text_file(missing), u"kept"_qs);
}

void TestTextFile::failures_are_told_in_plain_words_data()
{
    QTest::addColumn<bool>("as_nobody");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("notice");
    // The row's name says what is tried; FOLDER stands for the file's folder.
    const auto row = [](const char* kind, bool as_nobody, const QString& cause, const QString& notice) {
        QTest::newRow(kind) << as_nobody << cause << notice;
    };

    row("load missing", false, u"no such file"_qs,
        u"Could not load target.txt: there is no such file. Choose another file."_qs);
    row("load folder", false, u"not a regular file"_qs,
        u"Could not load target.txt: it is a folder, not a text file. Choose a text file."_qs);
    row("load fifo", false, u"not a regular file"_qs,
        u"Could not load target.txt: it is a named pipe, not a text file. Choose a text file."_qs);
    row("load latin1", false, u"not valid UTF-8 text"_qs,
        u"target.txt is not UTF-8 text. Save it as UTF-8 and load it again."_qs);
    row("load picture", false, u"not a text file"_qs,
        u"Could not load target.txt: it is not a text file. Choose a text file."_qs);
    row("load unreadable", true, u"Permission denied"_qs,
        u"Could not load target.txt: you may not read it. Ask its owner for access, or choose "
        u"another file."_qs);
    row("save folder", false, u"is a folder"_qs,
        u"Could not save over target.txt: it is a folder. Choose another name."_qs);
    row("save socket", false, u"not a regular file"_qs,
        u"Could not save over target.txt: it is a socket, not a regular file. Choose another name."_qs);
    row("save read-only", false, u"the file is read-only"_qs,
        u"Could not save target.txt: the file is read-only. Choose another name, or make the file "
        u"writable first. The old file is unchanged."_qs);
    row("save foreign", true, u"Permission denied"_qs,
        u"Could not save target.txt: you may not write to it. Choose another name. The old file is "
        u"unchanged."_qs);
    row("save locked folder", true, u"Permission denied"_qs,
        u"Could not save target.txt: you may not write in FOLDER. Choose another folder."_qs);
    row("save no folder", false, u"No such file or directory"_qs,
        u"Could not save target.txt: there is no folder FOLDER. Choose another folder."_qs);
    // The folder missing is the one the link leads into, not the link's own.
    row("save link into no folder", false, u"No such file or directory"_qs,
        u"Could not save target.txt: it is a link into the folder REAL/gone/deeper, which does not "
        u"exist. Choose another name."_qs);
}

void TestTextFile::failures_are_told_in_plain_words()
{
    // The row's name selects the set-up in the branches below, so a row renamed in the data alone
    // would miss it.
    const QString kind = QString::fromLatin1(QTest::currentDataTag());
    QFETCH(bool, as_nobody);
    QFETCH(QString, cause);
    QFETCH(QString, notice);
    const bool root = geteuid() == 0;
    if (as_nobody && !root)
        QSKIP("needs root, to make a file that the user it drops to may not touch");

    QTemporaryDir dir;
    // QTemporaryDir makes a folder for its owner alone. Others have to be let in, or nobody could
    // not reach the file and the save would fail for another reason.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadOther | QFile::ExeOther));
    const QString folder = dir.filePath(u"folder"_qs);
    QVERIFY(QDir().mkdir(folder));
    QString path = folder + u"/target.txt"_qs;
    const QByteArray encoded = QFile::encodeName(path);
    // The last branch writes an old file for the rows that need a regular one: unreadable,
    // read-only and foreign. The link is relative, so it leads to gone/deeper inside its own
    // folder, where neither folder exists.
    if (kind == u"load folder" || kind == u"save folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == u"load fifo")
        QCOMPARE(mkfifo(encoded.constData(), 0600), 0);
    else if (kind == u"save socket")
        QVERIFY(make_socket(path));
    else if (kind == u"load latin1")
        QVERIFY(QFile::copy(fixtures + u"/latin1.txt"_qs, path));
    else if (kind == u"load picture")
        QVERIFY(QFile::copy(fixtures + u"/picture.png"_qs, path));
    else if (kind == u"save link into no folder")
        QVERIFY(QFile::link(u"gone/deeper/x.txt"_qs, path));
    else if (kind == u"save no folder")
        path = folder + u"/gone/target.txt"_qs;
    else if (kind != u"load missing" && kind != u"save locked folder" && !kind.contains(u"link"))
        write_bytes(path, "old\n");
    if (kind == u"save read-only")
        QCOMPARE(chmod(encoded.constData(), 0444), 0);
    if (kind == u"load unreadable")
        QCOMPARE(chmod(encoded.constData(), 0600), 0);
    // Only root may write the folder; the file is root's too, but writable
    // by its group, which the user it drops to is not in.
    if (kind == u"save foreign")
        QCOMPARE(chmod(encoded.constData(), 0664), 0);

    const uid_t uid = as_nobody ? nobody_uid : geteuid();
    const QString failure = as_user(uid, as_nobody ? nobody_gid : getegid(), [&] {
        if (kind.startsWith(u"load"))
            return failure_of([&] { quindle::read_text_file(path); });
        return failure_of([&] { quindle::write_text_file(path, u"new"_qs, LineEnds::Lf); });
    });
    // as_user answers with this prefix when it could not change to the user; then nothing was
    // tried and there is nothing to compare.
    if (failure.startsWith(cannot_become_user))
        QSKIP(qPrintable(failure));

    // FOLDER becomes the folder part of the path as given, which in the row "save no folder" is
    // the missing one. REAL becomes the path with its links resolved, as the temporary folder may
    // itself be reached through a link.
    QString expected_notice = notice;
    expected_notice.replace(u"FOLDER"_qs, QFileInfo(path).absolutePath())
        .replace(u"REAL"_qs, QFileInfo(folder).canonicalFilePath());
    QCOMPARE(failure, u'"' + path + u"\": "_qs + cause + u'\n' + expected_notice);
    // A failed save must leave the old words in place. Loads are let off because their files may
    // hold other bytes, such as the Latin-1 text and the picture.
    QVERIFY(!QFileInfo(path).isFile() || bytes_of(path) == "old\n" || kind.startsWith(u"load"));
}

void TestTextFile::save_keeps_what_the_file_was_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("as_root");

    // Each kind is tried from both sides: root may give a new file to its old owner and group,
    // while a plain user may not and has to keep them in another way.
    for (const bool as_root : {true, false}) {
        const char* who = as_root ? "root" : "user";
        QTest::addRow("hard link, %s", who) << u"hard link"_qs << as_root;
        QTest::addRow("ACL, %s", who) << u"acl"_qs << as_root;
        QTest::addRow("extended attribute, %s", who) << u"xattr"_qs << as_root;
        QTest::addRow("someone else's writable file, %s", who) << u"owner"_qs << as_root;
        QTest::addRow("a group the user is not in, %s", who) << u"group"_qs << as_root;
        QTest::addRow("folder without write permission, %s", who) << u"locked folder"_qs << as_root;
        QTest::addRow("set-group-id and odd mode, %s", who) << u"mode"_qs << as_root;
        QTest::addRow("set-group-id program written in place, %s", who) << u"set-id in place"_qs << as_root;
        QTest::addRow("saved through a symbolic link, %s", who) << u"symlink"_qs << as_root;
        QTest::addRow("chattr +A +d, %s", who) << u"flags"_qs << as_root;
    }
}

void TestTextFile::save_keeps_what_the_file_was()
{
    QFETCH(QString, kind);
    QFETCH(bool, as_root);
    const bool root = geteuid() == 0;
    if (as_root && !root)
        QSKIP("needs root");
    if (!root && (kind == u"owner" || kind == u"group"))
        QSKIP("needs root, to give a file to someone else");
    // As root, the user's side is played by nobody.
    const uid_t uid = as_root || !root ? geteuid() : nobody_uid;
    // Three cases: a root row runs as root; a user row under root runs as nobody; without root,
    // the user row runs as the user of the test. The uid above and the gid here have to choose
    // alike.
    const gid_t gid = as_root || !root ? getegid() : nobody_gid;

    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadOther | QFile::ExeOther));
    const QString folder = dir.filePath(u"work"_qs);
    QVERIFY(QDir().mkdir(folder));
    // The user owns the folder and can therefore make and rename files in it, so that replacing is
    // possible unless a row below forbids it.
    QCOMPARE(chown(QFile::encodeName(folder).constData(), uid, gid), 0);
    const QString path = folder + u"/kept.txt"_qs;
    const QByteArray name = QFile::encodeName(path);
    const QString second_name = folder + u"/second name.txt"_qs;
    write_bytes(path, "the old words\n");
    // The mode is set after the owner, because chown may clear set-id bits; the branches below
    // keep the same order.
    QCOMPARE(chown(name.constData(), uid, gid), 0);
    QCOMPARE(chmod(name.constData(), 0644), 0);

    if (kind == u"hard link") {
        QCOMPARE(link(name.constData(), QFile::encodeName(second_name).constData()), 0);
    } else if (kind == u"acl") {
        // A named user may write; the owning group may only read, but the
        // mask, which st_mode shows as the group's bits, allows writing.
        const QByteArray acl = access_acl({{acl_user_obj, 6, acl_no_id}, {acl_user, 6, stranger},
                                           {acl_group_obj, 4, acl_no_id}, {acl_mask, 6, acl_no_id},
                                           {acl_other, 4, acl_no_id}});
        if (setxattr(name.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0)
            != 0)
            QSKIP("this file system keeps no ACLs");
        // Group bits of 6 although the owning group has just 4: a file rebuilt from st_mode alone
        // would give that group the right to write.
        QCOMPARE(stat_of(path).st_mode & 0777, mode_t(0664));
    } else if (kind == u"xattr") {
        if (setxattr(name.constData(), "user.origin", "kept", 4, 0) != 0)
            QSKIP("this file system keeps no user extended attributes");
    } else if (kind == u"owner") {
        QCOMPARE(chown(name.constData(), stranger, stranger), 0);
        QCOMPARE(chmod(name.constData(), 0666), 0);
    } else if (kind == u"group") {
        // The file is the user's, but its group is one that nobody is not in, and a plain user
        // cannot give a new file such a group.
        QCOMPARE(chown(name.constData(), uid, stranger), 0);
        QCOMPARE(chmod(name.constData(), 0640), 0);
    } else if (kind == u"locked folder") {
        // A plain user can add no name to this folder, so a replacement beside the file is out of
        // reach and the file itself has to be written.
        QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    } else if (kind == u"mode") {
        // Set-group-id without group execution, and others with more than the group: a mode that
        // ordinary creation does not give.
        QCOMPARE(chmod(name.constData(), 02604), 0);
    } else if (kind == u"set-id in place") {
        // Group-executable: a write by the owner clears the set-group-id bit.
        QCOMPARE(link(name.constData(), QFile::encodeName(second_name).constData()), 0);
        QCOMPARE(chmod(name.constData(), 02775), 0);
    } else if (kind == u"flags") {
        if (flags_of(path) < 0)
            QSKIP("this file system keeps no inode flags");
        if (const QString why = set_flags(path, flags_of(path) | FS_NOATIME_FL | FS_NODUMP_FL); !why.isEmpty())
            QSKIP(qPrintable(u"this file system takes no +A +d: "_qs + why));
    }
    // Through a link in another folder: the file it points to is replaced.
    const QString link = dir.filePath(u"link.txt"_qs);
    QVERIFY(kind != u"symlink" || QFile::link(path, link));
    const QString saved = kind == u"symlink" ? link : path;
    const struct stat before = stat_of(path);
    const auto attributes = attributes_of(path);
    const int flags = flags_of(path);
    const QStringList entries = entries_of(folder);

    const QString failure = as_user(uid, gid, [&] {
        return failure_of([&] { quindle::write_text_file(saved, u"the new words\n"_qs, LineEnds::Lf); });
    });
    // The folder is made writable again before a skip or a failed check can return, or the
    // temporary folder could not be cleared.
    chmod(QFile::encodeName(folder).constData(), 0755);
    if (failure.startsWith(cannot_become_user))
        QSKIP(qPrintable(failure));

    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(bytes_of(path), QByteArray("the new words\n"));
    const struct stat after = stat_of(path);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(attributes_of(path), attributes);
    QCOMPARE(flags_of(path), flags);
    QCOMPARE(entries_of(folder), entries);
    if (kind == u"hard link" || kind == u"set-id in place") {
        QCOMPARE(bytes_of(second_name), QByteArray("the new words\n"));
        QCOMPARE(after.st_ino, before.st_ino);
    }
    // The link must still be a link: a save that replaced it would leave its target with the old
    // words.
    if (kind == u"symlink")
        QVERIFY(S_ISLNK(stat_of(link).st_mode));
}

void TestTextFile::a_file_size_limit_refuses_the_save_before_its_first_byte_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("size");
    QTest::newRow("replaced") << u"replaced"_qs << 10000;
    // Claimed space does not pass the limit: it must be weighed first.
    QTest::newRow("in place, a second hard link") << u"hard link"_qs << 10000;
    QTest::newRow("in place, a folder the user may not write") << u"locked folder"_qs << 10000;
    // 4,097 against a limit of 4,096: one byte too many must be refused whole, and not written up
    // to the limit.
    QTest::newRow("in place, a byte over the limit") << u"hard link"_qs << 4097;
    QTest::newRow("in place, as large as the limit") << u"hard link"_qs << 4096;
}

void TestTextFile::a_file_size_limit_refuses_the_save_before_its_first_byte()
{
    QFETCH(QString, way);
    QFETCH(int, size);

    QTemporaryDir dir;
    const QString folder = dir.filePath(u"work"_qs);
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + u"/shared.txt"_qs;
    const QString other_name = folder + u"/other name.txt"_qs;
    const QByteArray old_bytes = "the old words\n";
    write_bytes(path, old_bytes);
    if (way == u"hard link")
        QCOMPARE(link(QFile::encodeName(path).constData(), QFile::encodeName(other_name).constData()), 0);
    // As root, nobody plays the user, who may write the file but not its folder.
    const bool root = geteuid() == 0;
    const uid_t uid = root && way == u"locked folder" ? nobody_uid : geteuid();
    const gid_t gid = root && way == u"locked folder" ? nobody_gid : getegid();
    if (way == u"locked folder") {
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ExeOther));
        QCOMPARE(chown(QFile::encodeName(path).constData(), uid, gid), 0);
        // Nobody may write to the file, now its own, but the folder remains with root and is
        // closed to writing, so that a replacement cannot be made beside it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ExeOther
                                                  | QFile::ReadOther));
    }
    const QStringList entries = entries_of(folder);

    const QString failure = as_user(uid, gid, [&] {
        const FileSizeLimit limit(4096);
        if (!limit.active())
            return u"no file size limit"_qs;
        return failure_of([&] { quindle::write_text_file(path, QString(size, u'n'), LineEnds::Lf); });
    });
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (failure.startsWith(QString::fromUtf16(cannot_become_user)))
        QSKIP(qPrintable(failure));

    QCOMPARE(entries_of(folder), entries);
    // A file exactly as large as the limit is still allowed. This row has a second hard link, so
    // both names must show the new bytes.
    if (size <= 4096) {
        QCOMPARE(failure, QString());
        QCOMPARE(bytes_of(path), QByteArray(size, 'n'));
        QCOMPARE(bytes_of(other_name), QByteArray(size, 'n'));
        return;
    }
    QCOMPARE(failure, u'"' + path + u"\": File too large\nCould not save shared.txt: it would be larger "_qs
                          u"than this program may write a file (its file size limit, ulimit -f, is 4.0\u00a0kB). "_qs
                          u"Start the program with a higher limit, or save a shorter text. The old file is "_qs
                          u"unchanged."_qs);
    // In place there is no copy to fall back on, so old bytes under both names show that the
    // refusal came before the first write.
    QCOMPARE(bytes_of(path), old_bytes);
    if (way == u"hard link")
        QCOMPARE(bytes_of(other_name), old_bytes);
}

void TestTextFile::failed_sync_fails_the_save_data()
{
    QTest::addColumn<int>("links");
    QTest::addColumn<QString>("tail");
    // The tail ends the notice. When a replacement cannot be synced the old file still stands; a
    // file written in place has been changed by then, so the user must be told.
    QTest::newRow("replaced") << 1 << u" The old file is unchanged."_qs;
    QTest::newRow("written in place")
        << 2 << u" The file was being written in place and may now be damaged: save it again."_qs;
}

void TestTextFile::failed_sync_fails_the_save()
{
    QFETCH(int, links);
    QFETCH(QString, tail);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"synced.txt"_qs);
    const QByteArray old_bytes = "the old words\n";
    write_bytes(path, old_bytes);
    if (links > 1)
        QCOMPARE(link(QFile::encodeName(path).constData(),
                      QFile::encodeName(dir.filePath(u"other name.txt"_qs)).constData()),
                 0);
    const QStringList entries = entries_of(dir.path());

    const QString skip = u"skip: "_qs;
    const QString failure = in_child([&] {
        // Set up in the child, so the syncs of the test process go on working. A prefix on the
        // reason tells a set-up that failed from a failure of the save.
        if (const QString why = make_syncs_fail(); !why.isEmpty())
            return skip + why;
        return failure_of([&] { quindle::write_text_file(path, u"the new words\n"_qs, LineEnds::Lf); });
    });
    if (failure.startsWith(skip))
        QSKIP(qPrintable(failure));

    QCOMPARE(failure, u'"' + path + u"\": Input/output error\nCould not save synced.txt: input/output error."_qs
                          + tail);
    if (links == 1)
        QCOMPARE(bytes_of(path), old_bytes);
    QCOMPARE(entries_of(dir.path()), entries);
}

void TestTextFile::save_through_links_writes_what_the_kernel_reaches_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("notice"); // empty when the save succeeds

    for (const bool exists : {true, false}) {
        const char* which = exists ? "over a file" : "to a new name";
        // d/sym -> real/dir, d/real/dir/link.txt -> ../target.txt: ".." is
        // taken in the folder the link really is in, d/real.
        QTest::addRow("up from a folder reached through a link, %s", which)
            << u"up"_qs << exists << QString();
        QTest::addRow("a target named in Latin-1, %s", which) << u"latin1"_qs << exists << QString();
        // Linux follows at most 40 links in one lookup, so this is the longest chain that still
        // works.
        QTest::addRow("40 links, %s", which) << u"40"_qs << exists << QString();
    }
    QTest::newRow("45 links, which the kernel will not follow")
        << u"45"_qs << true
        << u"Could not save link0: it is a symbolic link that leads through too many others, or "
           u"round in a loop. Choose another name."_qs;
}

void TestTextFile::save_through_links_writes_what_the_kernel_reaches()
{
    QFETCH(QString, kind);
    QFETCH(bool, exists);
    QFETCH(QString, notice);

    QTemporaryDir dir;
    const QByteArray d = QFile::encodeName(dir.path());
    const auto make_link = [&](const QByteArray& target, const QByteArray& at) {
        QCOMPARE(symlink(target.constData(), (d + at).constData()), 0);
    };
    QByteArray saved;   // the path the user saves to
    QByteArray reached; // what the kernel reaches through it
    // Resolved by name alone, sym/../target.txt would be target.txt in the temporary folder
    // itself. The kernel takes the step up from real/dir and reaches real/target.txt, and the save
    // has to do the same.
    if (kind == u"up") {
        QVERIFY(QDir().mkpath(dir.filePath(u"real/dir"_qs)));
        make_link("real/dir", "/sym");
        make_link("../target.txt", "/real/dir/link.txt");
        saved = d + "/sym/link.txt";
        reached = "/real/target.txt";
    } else if (kind == u"latin1") {
        // The byte E9 before a dot is not valid UTF-8, so this name may not survive a trip through
        // a QString. Just the link's target has it; the path saved to stays plain.
        make_link("caf\xE9.txt", "/link.txt");
        saved = d + "/link.txt";
        reached = "/caf\xE9.txt";
    } else {
        const int links = kind.toInt();
        // With 40 links, link0 leads to link1 and so on up to link38, which leads to link39, and
        // link39 leads to end.txt: 40 steps from the path saved to.
        for (int i = 0; i + 1 < links; ++i)
            make_link("link" + QByteArray::number(i + 1), "/link" + QByteArray::number(i));
        make_link("end.txt", "/link" + QByteArray::number(links - 1));
        saved = d + "/link0";
        reached = "/end.txt";
    }
    if (exists) {
        const int fd = open((d + reached).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(write(fd, "old\n", 4), 4);
        close(fd);
    }
    // The tree before the save, with one entry set to the new words, is what must be there
    // afterwards. That covers the links, which must stay links, and stray copies, which would be
    // entries too many.
    auto expected = tree_of(d);

    const QString path = QFile::decodeName(saved);
    const QString failure = failure_of([&] { quindle::write_text_file(path, u"new\n"_qs, LineEnds::Lf); });

    if (notice.isEmpty()) {
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        expected.insert(reached, "file: new\n");
    } else {
        QCOMPARE(failure, u'"' + path + u"\": Too many levels of symbolic links\n"_qs + notice);
    }
    QCOMPARE(tree_of(d), expected);
}

void TestTextFile::save_takes_the_longest_path_the_kernel_takes_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("exists");
    // Beside a file at 4,091 bytes, a hidden name for its replacement would
    // be longer than a path may be.
    QTest::newRow("4,091 bytes") << 4091 << true;
    // PATH_MAX, 4,096, counts the closing NUL, so 4,095 bytes are the most a path may have.
    QTest::newRow("4,095 bytes, the longest") << int(PATH_MAX) - 1 << true;
    QTest::newRow("4,095 bytes, a new file") << int(PATH_MAX) - 1 << false;
    QTest::newRow("4,096 bytes") << int(PATH_MAX) << false;
}

void TestTextFile::save_takes_the_longest_path_the_kernel_takes()
{
    QFETCH(int, length);
    QFETCH(bool, exists);

    // Folders of 200 bytes each, then a file name of what is left.
    QTemporaryDir dir;
    QByteArray path = QFile::encodeName(dir.path());
    // The folders are made one from another through descriptors, so no set-up call needs the long
    // path. O_PATH is enough for a descriptor that just serves as the starting point of mkdirat
    // and openat.
    int folder = open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    // Each turn adds a slash and 200 bytes, and the loop stops when at most 222 are left. The file
    // name then has 21 to 221 bytes, under the 255 that one name may have.
    while (length - path.size() > 1 + 200 + 1 + 20) {
        const QByteArray name(200, 'f');
        QCOMPARE(mkdirat(folder, name.constData(), 0700), 0);
        const int next = openat(folder, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        close(folder);
        folder = next;
        QVERIFY(folder >= 0);
        path += '/' + name;
    }
    const QByteArray name(length - path.size() - 1, 'n');
    path += '/' + name;
    QCOMPARE(path.size(), length);
    if (exists) {
        const int fd = openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(write(fd, "old\n", 4), 4);
        close(fd);
    }
    // Reads through the folder's descriptor, as a path of 4,096 bytes could not be opened by name.
    // Sixteen bytes are more than either content needs.
    const auto read_back = [&] {
        const int fd = openat(folder, name.constData(), O_RDONLY | O_CLOEXEC);
        QByteArray bytes(16, '\0');
        bytes.resize(fd < 0 ? 0 : std::max<ssize_t>(read(fd, bytes.data(), 16), 0));
        if (fd >= 0)
            close(fd);
        return fd < 0 ? QByteArray("<missing>") : bytes;
    };

    const QString failure = failure_of(
        [&] { quindle::write_text_file(QFile::decodeName(path), u"new\n"_qs, LineEnds::Lf); });
    if (length < PATH_MAX) {
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(read_back(), QByteArray("new\n"));
    } else {
        QVERIFY2(failure.endsWith(u"\nCould not save "_qs + QString::fromLatin1(name)
                                  + u": the name is too long. Choose a shorter name."_qs),
                 qPrintable(failure));
        QCOMPARE(read_back(), QByteArray("<missing>"));
    }
    // An O_PATH descriptor cannot be read, so the folder is opened anew as "." relative to it.
    // fdopendir takes that descriptor over and closedir closes it, while folder is closed on its
    // own.
    DIR* listing = fdopendir(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    QVERIFY(listing);
    QStringList entries;
    while (const dirent* entry = readdir(listing))
        entries << QString::fromLatin1(entry->d_name);
    closedir(listing);
    close(folder);
    entries.sort();
    QStringList expected{u"."_qs, u".."_qs};
    if (length < PATH_MAX)
        expected << QString::fromLatin1(name);
    QCOMPARE(entries, expected);
}

void TestTextFile::save_tells_why_a_file_may_not_change_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("notice");
    QTest::newRow("read-only bind mount")
        << u"bind"_qs << u"Read-only file system"_qs
        << u"Could not save kept.txt: the disk is read-only. Choose another folder. The old file is "
           u"unchanged."_qs;
    QTest::newRow("immutable file")
        << u"immutable"_qs << u"Operation not permitted"_qs
        << u"Could not save kept.txt: the file is read-only, marked immutable (chattr +i). Choose "
           u"another name. The old file is unchanged."_qs;
    QTest::newRow("append-only file")
        << u"append"_qs << u"Operation not permitted"_qs
        << u"Could not save kept.txt: the file is marked append-only (chattr +a), so it cannot be "
           u"written anew. Choose another name. The old file is unchanged."_qs;
}

void TestTextFile::save_tells_why_a_file_may_not_change()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    QFETCH(QString, notice);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"kept.txt"_qs);
    write_bytes(path, "the old words\n");
    const auto tree = tree_of(QFile::encodeName(dir.path()));
    const int flag = kind == u"immutable" ? FS_IMMUTABLE_FL : kind == u"append" ? FS_APPEND_FL : 0;
    // The flags from before are kept, both to add the new one to them and to restore them in the
    // end. The bind row has flag 0 and changes none.
    const int flags = flags_of(path);
    if (flag) {
        if (flags < 0)
            QSKIP("this file system keeps no inode flags");
        if (const QString why = set_flags(path, flags | flag); !why.isEmpty())
            QSKIP(qPrintable(u"cannot mark the file (it needs root, with CAP_LINUX_IMMUTABLE): "_qs + why));
    }
    // QSKIP and failed checks return from the function, so the mark is taken off by a guard.
    // Declared after dir, it runs before dir is destroyed; an immutable or append-only file could
    // not be deleted.
    const auto unmark = qScopeGuard([&] {
        if (flag)
            set_flags(path, flags);
    });

    const QString skip = u"skip: "_qs;
    const QString failure = in_child([&] {
        // The read-only mount is made in the child's own mount namespace, so the parent still sees
        // the folder as it was and can clear it away.
        if (kind == u"bind")
            if (const QString why = mount_read_only(dir.path()); !why.isEmpty())
                return skip + why;
        return failure_of([&] { quindle::write_text_file(path, u"the new words\n"_qs, LineEnds::Lf); });
    });
    if (failure.startsWith(skip))
        QSKIP(qPrintable(failure));

    QCOMPARE(failure, u'"' + path + u"\": "_qs + cause + u'\n' + notice);
    QCOMPARE(tree_of(QFile::encodeName(dir.path())), tree);
}

void TestTextFile::a_killed_save_leaves_no_copy_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("replacing a file") << true;
    QTest::newRow("a new file") << false;
}

void TestTextFile::a_killed_save_leaves_no_copy()
{
    QFETCH(bool, exists);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"kept.txt"_qs);
    if (exists)
        write_bytes(path, "the old words\n");
    const auto tree = tree_of(QFile::encodeName(dir.path()));

    // Killed once every byte is written, before it is synced and in place.
    const QString failure = in_child([&] {
        if (const QString why = make_syncs_kill(); !why.isEmpty())
            return u"skip: "_qs + why;
        return failure_of([&] { quindle::write_text_file(path, QString(100000, u'n'), LineEnds::Lf); });
    });
    if (failure.startsWith(u"skip: "_qs))
        QSKIP(qPrintable(failure));

    // The signal is the expected answer. An empty text would mean that the save ended without
    // being killed at a sync, and a failure text that it stopped for another reason.
    QCOMPARE(failure, QStringLiteral("the child died of signal %1").arg(SIGSYS));
    // A killed process cannot clean up after itself, so an unchanged tree means that its
    // unfinished bytes had no name left in the folder.
    QCOMPARE(tree_of(QFile::encodeName(dir.path())), tree);
}

void TestTextFile::a_later_save_removes_the_copy_a_killed_save_left()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kept.txt"_qs);
    write_bytes(path, "the old words\n");
    // Files of like names, an editor's or the user's, stay.
    write_bytes(dir.filePath(u".kept.txt.swp"_qs), "an editor's\n");
    // This name too begins with a dot and the file's name, and goes on with one more part. The
    // entries listed next, both of these files among them, must all be there at the end.
    write_bytes(dir.filePath(u".kept.txt.backup2024ab1"_qs), "the user's\n");
    const QStringList entries = entries_of(dir.path());

    // Where the file system makes no nameless files, a killed save leaves
    // its copy under a hidden name.
    const auto save_without_nameless_files = [&](const std::function<QString()>& fault) {
        // Nameless files are refused first, then the given fault is set up, both inside this
        // child. An empty text from fault means that nothing stands in the way, as in the call
        // further down that saves undisturbed.
        return in_child([&] {
            if (const QString why = refuse_nameless_files(); !why.isEmpty())
                return u"skip: "_qs + why;
            if (const QString why = fault(); !why.isEmpty())
                return u"skip: "_qs + why;
            return failure_of([&] { quindle::write_text_file(path, u"the new words\n"_qs, LineEnds::Lf); });
        });
    };
    const QString killed = save_without_nameless_files(make_syncs_kill);
    if (killed.startsWith(u"skip: "_qs))
        QSKIP(qPrintable(killed));
    QCOMPARE(killed, QStringLiteral("the child died of signal %1").arg(SIGSYS));
    QStringList left = entries_of(dir.path());
    // The copy's hidden name is found by taking away the names known before; exactly one may be
    // left.
    for (const QString& entry : entries)
        left.removeOne(entry);
    QCOMPARE(left.size(), 1);
    const QString copy = dir.filePath(left.front());
    QCOMPARE(bytes_of(path), QByteArray("the old words\n"));

    // While a save still holds it, it is no stale copy.
    {
        const int held = open(QFile::encodeName(copy).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0);
        // The lock is taken by the test process and the save runs in a child that opens the copy
        // for itself, so the child meets a lock held by someone else.
        QCOMPARE(flock(held, LOCK_EX), 0);
        const QString saved = save_without_nameless_files([] { return QString(); });
        close(held);
        QVERIFY2(saved.isEmpty(), qPrintable(saved));
        QVERIFY(QFileInfo::exists(copy));
    }
    // Nor is someone else's.
    if (geteuid() == 0) {
        // Now the copy is unlocked but has another owner, so that alone must keep it from being
        // removed. Afterwards it goes back to root, and the last save may remove it.
        QCOMPARE(chown(QFile::encodeName(copy).constData(), stranger, stranger), 0);
        quindle::write_text_file(path, u"the new words\n"_qs, LineEnds::Lf);
        QVERIFY(QFileInfo::exists(copy));
        QCOMPARE(chown(QFile::encodeName(copy).constData(), 0, 0), 0);
    }

    // Unlocked and owned by the user again, the copy goes with this save. The listing must equal
    // the first one, so the editor's and the user's files are still there.
    quindle::write_text_file(path, u"the newest words\n"_qs, LineEnds::Lf);
    QCOMPARE(entries_of(dir.path()), entries);
    QCOMPARE(bytes_of(path), QByteArray("the newest words\n"));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
