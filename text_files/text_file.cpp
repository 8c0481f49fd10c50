#include "text_file.h"

#include "count_words.h"
#include "failure.h"
#include "kernel_file_systems.h"
#include "safe_write.h"
#include "utf8_pieces.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quindle {

namespace {

// The standard-error line names the whole path; the notice, in plain words,
// names the file by its name.
[[noreturn]] void fail(const QString& path, const QString& cause, const QString& notice)
{
    throw Failure(QStringLiteral("\"%1\": %2").arg(printable_path(path), cause), notice);
}

QString file_name(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return printable_path(name.isEmpty() ? path : name);
}

QString folder_of(const QString& path)
{
    return printable_path(QFileInfo(path).absolutePath());
}

// The system's words for an error, to go inside a sentence.
QString in_sentence(QString cause)
{
    if (cause.size() > 1 && cause[0].isUpper() && cause[1].isLower())
        cause[0] = cause[0].toLower();
    return cause;
}

#ifdef Q_OS_UNIX
// What a file of this mode that is no regular file is, in a few words.
QString kind_of_mode(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("quindle", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("quindle", "a named pipe");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("quindle", "a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("quindle", "a device");
    return QCoreApplication::translate("quindle", "a special file");
}
#endif

// What a path that is no regular file is, in a few words.
QString kind_of(const QString& path)
{
    if (QFileInfo(path).isDir())
        return QCoreApplication::translate("quindle", "a folder");
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return kind_of_mode(info.st_mode);
#endif
    return QCoreApplication::translate("quindle", "a special file");
}

// A file of one of the kernel's own file systems, in a few words.
QString kernel_file_kind(const QByteArray& file_system)
{
    return QCoreApplication::translate("quindle", "a kernel file (on %1)").arg(QString::fromLatin1(file_system));
}

[[noreturn]] void refuse_to_load(const QString& path, const QString& kind)
{
    fail(path, QStringLiteral("not a regular file"),
         QCoreApplication::translate("quindle", "Could not load %1: it is %2, not a text file. Choose a text file.")
             .arg(file_name(path), kind));
}

[[noreturn]] void fail_open(const QString& path, const QString& cause, bool may_not_read)
{
    const QString name = file_name(path);
    fail(path, cause,
         may_not_read
             ? QCoreApplication::translate("quindle", "Could not load %1: you may not read it. Ask its owner for access, "
                              "or choose another file.")
                   .arg(name)
             : QCoreApplication::translate("quindle", "Could not load %1: %2. Choose another file.").arg(name, in_sentence(cause)));
}

bool is_control(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F
           || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// LF -> CR LF where the platform wants it.
QByteArray with_line_ends(QByteArray bytes, LineEnds line_ends)
{
    if (line_ends == LineEnds::Lf)
        return bytes;
    const qsizetype breaks = bytes.count('\n');
    if (breaks == 0)
        return bytes;
    QByteArray crlf(bytes.size() + breaks, Qt::Uninitialized);
    char* out = crlf.data();
    for (const char c : std::as_const(bytes)) {
        if (c == '\n')
            *out++ = '\r';
        *out++ = c;
    }
    return crlf;
}

// Where a lone surrogate is: in the text, at a 1-based line and a column
// counted in characters (a surrogate pair being one), or in the key, at a
// position counted so.
struct BrokenCharacter {
    bool in_key = false;
    qsizetype line = 0;
    qsizetype column = 0;
};

// The first lone surrogate of `text` followed by `key`, where a pair may
// straddle the two.
std::optional<BrokenCharacter> broken_character(QStringView text, QStringView key)
{
    const bool straddles = !text.isEmpty() && text.back().isHighSurrogate() && !key.isEmpty()
                           && key.front().isLowSurrogate();
    qsizetype line = 1;
    qsizetype column = 1;
    for (qsizetype i = 0; i < text.size(); ++i, ++column) {
        const QChar c = text[i];
        if (c == u'\n') {
            ++line;
            column = 0;
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate() && !(straddles && i + 1 == text.size())) {
            return BrokenCharacter{false, line, column};
        }
    }
    qsizetype position = 0;
    for (qsizetype i = 0; i < key.size(); ++i) {
        ++position;
        const QChar c = key[i];
        if (i == 0 && straddles)
            continue;
        if (c.isHighSurrogate() && i + 1 < key.size() && key[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return BrokenCharacter{true, 1, position};
    }
    return std::nullopt;
}

[[noreturn]] void refuse_broken_character(const QString& path, QStringView text, QStringView key)
{
    const BrokenCharacter at = broken_character(text, key).value_or(BrokenCharacter{});
    const QString name = file_name(path);
    if (at.in_key)
        fail(path,
             QStringLiteral("a broken character (a lone UTF-16 surrogate) in the key at position %1")
                 .arg(at.column),
             QCoreApplication::translate("quindle", "Could not save %1: the key has a broken character at position %2. "
                            "Delete it and save again.")
                 .arg(name, QString::number(at.column)));
    fail(path,
         QStringLiteral("a broken character (a lone UTF-16 surrogate) at line %1, column %2")
             .arg(at.line)
             .arg(at.column),
         QCoreApplication::translate("quindle", "Could not save %1: the text has a broken character at line %2, column %3. "
                        "Delete it and save again.")
             .arg(name, QString::number(at.line), QString::number(at.column)));
}

// Whether bytes that are no UTF-8 text look like no text at all (a
// picture, a program, an archive): control bytes other than white space,
// unless they start as a UTF-16 or UTF-32 text does, which is text in
// another encoding.
bool looks_binary(QByteArrayView head)
{
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")
        || head.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return false;
    return std::any_of(head.begin(), head.end(), [](char c) {
        const auto u = uchar(c);
        return u < 0x20 && u != '\t' && u != '\n' && u != '\v' && u != '\f' && u != '\r'
               && u != 0x1A && u != 0x1B; // DOS's end of file, a terminal's escape
    });
}

// Only a regular file is replaced, as only a regular file is loaded. A
// file of the kernel's own file systems (proc, sysfs ...) is none either.
[[noreturn]] void refuse_to_replace(const QString& path, const QByteArray& kernel_file_system = {})
{
    fail(path,
         kernel_file_system.isEmpty()
             ? QStringLiteral("not a regular file")
             : QStringLiteral("a kernel file on %1, not a regular file").arg(QString::fromLatin1(kernel_file_system)),
         QCoreApplication::translate("quindle", "Could not save over %1: it is %2, not a regular file. Choose another name.")
             .arg(file_name(path), kernel_file_system.isEmpty() ? kind_of(path)
                                                                : kernel_file_kind(kernel_file_system)));
}

[[noreturn]] void fail_save(const QString& path, const QString& cause, const WriteFailure& failure,
                            bool existed)
{
    const QString name = file_name(path);
    QString notice;
    // A symbolic link may lead the save into another folder than the path's.
    const QString folder = failure.folder.isEmpty()
                               ? folder_of(path)
                               : printable_path(QFile::decodeName(failure.folder));
    switch (failure.error) {
    case EACCES:
    case EPERM:
        if (failure.immutable)
            notice = QCoreApplication::translate("quindle", "Could not save %1: the file is read-only, marked immutable "
                                    "(chattr +i). Choose another name.")
                         .arg(name);
        else if (failure.append_only)
            notice = QCoreApplication::translate("quindle", "Could not save %1: the file is marked append-only (chattr +a), "
                                    "so it cannot be written anew. Choose another name.")
                         .arg(name);
        else if (failure.making_new_file)
            notice = QCoreApplication::translate("quindle", "Could not save %1: you may not write in %2. Choose another folder.")
                         .arg(name, folder);
        else
            notice = QCoreApplication::translate("quindle", "Could not save %1: you may not write to it. Choose another name.")
                         .arg(name);
        break;
    case ENOENT:
    case ENOTDIR:
        notice = failure.folder.isEmpty()
                     ? QCoreApplication::translate("quindle", "Could not save %1: there is no folder %2. Choose another folder.")
                           .arg(name, folder)
                     : QCoreApplication::translate("quindle", "Could not save %1: it is a link into the folder %2, which does "
                                      "not exist. Choose another name.")
                           .arg(name, folder);
        break;
    case ELOOP:
        notice = QCoreApplication::translate("quindle", "Could not save %1: it is a symbolic link that leads through too many "
                                "others, or round in a loop. Choose another name.")
                     .arg(name);
        break;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        notice = QCoreApplication::translate("quindle", "Could not save %1: the disk is full. Free some space, or choose "
                                "another folder.")
                     .arg(name);
        break;
    case EFBIG:
        // Another folder would not help past the process's own limit.
        if (failure.size_limit)
            notice = QCoreApplication::translate("quindle", "Could not save %1: it would be larger than this program "
                                    "may write a file (its file size limit, ulimit -f, is %2). "
                                    "Start the program with a higher limit, or save a shorter text.")
                         .arg(name, count_locale()
                                        .formattedDataSize(*failure.size_limit, 1,
                                                           QLocale::DataSizeTraditionalFormat)
                                        .replace(u' ', QChar::Nbsp)); // "4.0 kB" on one line
        else
            notice = QCoreApplication::translate("quindle", "Could not save %1: the file would be too large for this disk. "
                                    "Choose another folder.")
                         .arg(name);
        break;
    case EROFS:
        notice = QCoreApplication::translate("quindle", "Could not save %1: the disk is read-only. Choose another folder.")
                     .arg(name);
        break;
    case ENAMETOOLONG:
        notice = QCoreApplication::translate("quindle", "Could not save %1: the name is too long. Choose a shorter name.")
                     .arg(name);
        break;
    default:
        notice = QCoreApplication::translate("quindle", "Could not save %1: %2.").arg(name, in_sentence(cause));
        break;
    }
    if (failure.old_file_damaged)
        notice += QCoreApplication::translate("quindle", " The file was being written in place and may now be damaged: "
                                 "save it again.");
    else if (existed)
        notice += QCoreApplication::translate("quindle", " The old file is unchanged.");
    fail(path, cause, notice);
}

// CR LF -> LF and lone CR -> LF, in place. CR and LF never occur inside a
// multi-byte UTF-8 sequence, so this is safe before decoding.
void translate_line_ends(QByteArray& bytes)
{
    const char* begin = bytes.constData();
    const char* first_cr = static_cast<const char*>(std::memchr(begin, '\r', size_t(bytes.size())));
    if (!first_cr)
        return;
    char* data = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype out = first_cr - begin;
    for (qsizetype in = out; in < n; ++in) {
        const char c = data[in];
        if (c == '\r') {
            data[out++] = '\n';
            if (in + 1 < n && data[in + 1] == '\n')
                ++in;
        } else {
            data[out++] = c;
        }
    }
    bytes.truncate(out);
}

} // namespace

QString decode_text_file(QByteArray bytes)
{
    translate_line_ends(bytes);
    // Stateless: a sequence cut off at the end is an error, not held back.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom
                                                     | QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw std::runtime_error("not valid UTF-8 text");
    return text;
}

QByteArray encode_text_file(QStringView text, LineEnds line_ends)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    return with_line_ends(encoder.encode(text), line_ends);
}

QString read_text_file(const QString& path, const std::function<void(qint64 bytes)>& check_size)
{
    // A folder, a pipe or a device would fail, hang or never end.
    const QFileInfo info(path);
    const QString name = file_name(path);
    if (!info.exists())
        fail(path, QStringLiteral("no such file"),
             QCoreApplication::translate("quindle", "Could not load %1: there is no such file. Choose another file.").arg(name));
    if (!info.isFile())
        refuse_to_load(path, kind_of(path));

    QFile file;
    open_text_file(file, path);
    // Never more than the size that was checked: a file that grows meanwhile
    // is refused rather than read past it.
    const qint64 size = file.size();
    if (check_size)
        check_size(size);
    QByteArray bytes = file.read(size);
    char more = 0;
    // A file cut short meanwhile ends early, and may end inside a character:
    // that is a change too, not a fault of its encoding.
    const bool changed = file.error() == QFileDevice::NoError
                         && (bytes.size() != size || file.read(&more, 1) > 0);
    const bool read_failed = file.error() != QFileDevice::NoError;
    const QString read_error = file.errorString();
    file.close();
    if (read_failed)
        fail(path, read_error,
             QCoreApplication::translate("quindle", "Could not load %1: %2. Choose another file.")
                 .arg(name, in_sentence(read_error)));
    if (changed)
        fail(path, QStringLiteral("the file changed while it was read"),
             QCoreApplication::translate("quindle", "Could not load %1: it changed while it was read. Load it again once "
                            "nothing writes to it.")
                 .arg(name));

    constexpr qsizetype looked_at = 64 * 1024;
    const bool binary = looks_binary(QByteArrayView(bytes).first(std::min(bytes.size(), looked_at)));
    try {
        return decode_text_file(std::move(bytes));
    } catch (const std::runtime_error& error) {
        if (binary)
            fail(path, QStringLiteral("not a text file"),
                 QCoreApplication::translate("quindle", "Could not load %1: it is not a text file. Choose a text file.").arg(name));
        fail(path, QString::fromUtf8(error.what()),
             QCoreApplication::translate("quindle", "%1 is not UTF-8 text. Save it as UTF-8 and load it again.").arg(name));
    }
}

void open_text_file(QFile& file, const QString& path)
{
    file.setFileName(path);
#ifdef Q_OS_UNIX
    // Opening a named pipe would wait for a writer, for ever: the name may
    // have been given to one since it was looked at, so what is opened is
    // what is checked.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat info {};
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            fail(path, QStringLiteral("no such file"),
                 QCoreApplication::translate("quindle", "Could not load %1: there is no such file. Choose another file.")
                     .arg(file_name(path)));
        // A socket cannot be opened at all.
        if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
            refuse_to_load(path, kind_of_mode(info.st_mode));
        fail_open(path, qt_error_string(error), error == EACCES || error == EPERM);
    }
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        fail_open(path, qt_error_string(error), false);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        refuse_to_load(path, kind_of_mode(info.st_mode));
    }
    // Its size says nothing of what reading it gives, which may change at
    // every read.
    if (const QByteArray kernel = kernel_file_system_of(fd); !kernel.isEmpty()) {
        ::close(fd);
        refuse_to_load(path, kernel_file_kind(kernel));
    }
    if (const int flags = ::fcntl(fd, F_GETFL); flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail_open(path, file.errorString(), false);
    }
#else
    if (!file.open(QIODevice::ReadOnly))
        fail_open(path, file.errorString(), !QFileInfo(path).isReadable());
#endif
}

void write_text_file(const QString& path, QStringView text, LineEnds line_ends, QStringView key)
{
    // Replacing a file through a new one beside it would also replace a
    // read-only file, and even root should not do that unasked.
    const QFileInfo info(path);
    const QString name = file_name(path);
    if (info.isDir())
        fail(path, QStringLiteral("is a folder"),
             QCoreApplication::translate("quindle", "Could not save over %1: it is a folder. Choose another name.").arg(name));
    const bool existed = info.exists();
    if (existed && !info.isFile())
        refuse_to_replace(path);
    constexpr auto any_write = QFileDevice::WriteOwner | QFileDevice::WriteGroup
                               | QFileDevice::WriteOther;
    if (existed && !(info.permissions() & any_write))
        fail(path, QStringLiteral("the file is read-only"),
             QCoreApplication::translate("quindle", "Could not save %1: the file is read-only. Choose another name, or make "
                            "the file writable first. The old file is unchanged.")
                 .arg(name));
#ifdef Q_OS_UNIX
    // Why not, in the kernel's words: a read-only mount, an immutable file
    // (even for root), or no permission.
    if (existed && ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) != 0) {
        WriteFailure refusal;
        refusal.error = errno;
#ifdef Q_OS_LINUX
        refusal.immutable = refusal.error == EPERM;
#endif
        fail_save(path, qt_error_string(refusal.error), refusal, existed);
    }
#else
    if (existed && !info.isWritable())
        fail_save(path, qt_error_string(EACCES), WriteFailure{EACCES}, existed);
#endif

    // A broken character shows as the pieces are made, before the new
    // bytes replace anything. Where something else failed too, the notice
    // tells of the broken character: no other folder or name would mend it.
    Utf8Pieces bytes(text, key, line_ends);
#ifdef Q_OS_LINUX
    if (const auto failure = safe_write(path, bytes)) {
        if (failure->not_whole || broken_character(text, key))
            refuse_broken_character(path, text, key);
        if (failure->not_regular)
            refuse_to_replace(path, failure->kernel_file_system);
        fail_save(path, qt_error_string(failure->error), *failure, existed);
    }
#else
    // Unbuffered, so that a failing write shows at once: QSaveFile::commit()
    // does not check the flush of its buffer.
    QSaveFile file(path);
    const WriteFailure unknown;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail_save(path, file.errorString(), unknown, existed);
    for (QByteArrayView piece = bytes.next(); !piece.isEmpty(); piece = bytes.next()) {
        if (file.write(piece.data(), piece.size()) != piece.size()) {
            const QString cause = file.errorString();
            file.cancelWriting();
            if (broken_character(text, key))
                refuse_broken_character(path, text, key);
            fail_save(path, cause, unknown, existed);
        }
    }
    if (!bytes.whole()) {
        file.cancelWriting();
        refuse_broken_character(path, text, key);
    }
    if (!file.commit())
        fail_save(path, file.errorString(), unknown, existed);
#endif
}

qint64 write_text_file_memory(LineEnds line_ends)
{
    return Utf8Pieces::buffer_bytes(line_ends);
}

QString printable_path(QStringView path)
{
    QString shown;
    shown.reserve(path.size());
    for (const QChar c : path) {
        if (c == u'\n')
            shown += u"\\n";
        else if (c == u'\r')
            shown += u"\\r";
        else if (c == u'\t')
            shown += u"\\t";
        else if (is_control(c.unicode()))
            shown += QStringLiteral("\\u{%1}").arg(uint(c.unicode()), 0, 16);
        else
            shown += c;
    }
    return shown;
}

} // namespace quindle
