// Fuzzes saving and loading through real files. The first byte picks the
// line ends, whether the save goes over an old file or to a new name, and
// how many of the text's last units are written as its tail (as a key is);
// the rest is the text as UTF-16 code units, so that lone surrogates come up. A
// text with one must be refused, naming its line, with the old file as it
// was; any other must load back as saved (a CR reading as LF), with nothing
// else left in the folder.
#include "failure.h"
#include "text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// On a tmpfs where there is one: its syncs cost nothing.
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

QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    check(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The index of the first UTF-16 unit that is half of no pair, or -1.
qsizetype first_lone_surrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return i;
    }
    return -1;
}

// What loading gives back: CR LF and a lone CR each read as LF.
QString as_loaded(QString written)
{
    written.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    written.replace(u'\r', u'\n');
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto line_ends = data[0] & 1 ? quindle::LineEnds::CrLf : quindle::LineEnds::Lf;
    const bool new_name = data[0] & 2;
    QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 1, size_t(text.size()) * 2);

    const QString old_path = folder().filePath(QStringLiteral("saved.txt"));
    const QString new_path = folder().filePath(QStringLiteral("new.txt"));
    if (!QFileInfo::exists(old_path))
        quindle::write_text_file(old_path, QStringLiteral("the old text\n"), quindle::LineEnds::Lf);
    const QString path = new_name ? new_path : old_path;
    const QByteArray old_bytes = bytes_of(old_path);
    const QStringList entries = QDir(folder().path()).entryList(QDir::Files | QDir::Hidden);

    const qsizetype broken = first_lone_surrogate(text);
    try {
        const qsizetype tail = std::min<qsizetype>(data[0] >> 2, text.size());
        quindle::write_text_file(path, QStringView(text).chopped(tail), line_ends,
                                 QStringView(text).right(tail));
    } catch (const quindle::Failure& failure) {
        check(broken >= 0);
        const QString line
            = QStringLiteral("\": a broken character (a lone UTF-16 surrogate) at line %1,")
                  .arg(text.left(broken).count(u'\n') + 1);
        check(QString::fromUtf8(failure.what()).contains(line));
        check(bytes_of(old_path) == old_bytes);
        check(QDir(folder().path()).entryList(QDir::Files | QDir::Hidden) == entries);
        return 0;
    }
    check(broken < 0);
    check(bytes_of(path) == quindle::encode_text_file(text, line_ends));
    QString written = text;
    if (line_ends == quindle::LineEnds::CrLf)
        written.replace(u'\n', QStringLiteral("\r\n"));
    check(quindle::read_text_file(path) == as_loaded(written));
    QStringList expected{QStringLiteral("saved.txt")};
    if (new_name)
        expected.prepend(QStringLiteral("new.txt"));
    check(QDir(folder().path()).entryList(QDir::Files | QDir::Hidden) == expected);
    if (new_name)
        check(QFile::remove(new_path));
    return 0;
}
