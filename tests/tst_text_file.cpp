#include "file_size_limit.h"
#include "text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using quindle::LineEnds;

Q_DECLARE_METATYPE(LineEnds)

namespace {

const QString fixtures = QStringLiteral(QUINDLE_FIXTURES);

QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString error_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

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
    void read_follows_a_symbolic_link();
    void write_gives_exact_bytes_and_replaces();
    void failed_write_keeps_the_old_file();
    void refused_writes_leave_everything_as_it_was_data();
    void refused_writes_leave_everything_as_it_was();
    void saved_files_get_the_usual_permissions();
};

void TestTextFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("LF") << QByteArray("a\nb\n") << u"a\nb\n"_qs;
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << u"a\nb\n"_qs;
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << u"a\nb\n"_qs;
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << u"a\n\nb"_qs;
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << u"a\n\nb"_qs;
    QTest::newRow("BOM stays") << QByteArray("\xEF\xBB\xBFhi") << QString(QChar(0xFEFF)) + u"hi"_qs;
    QTest::newRow("BOM alone") << QByteArray("\xEF\xBB\xBF") << QString(QChar(0xFEFF));
    QTest::newRow("NUL stays") << QByteArray("a\0b", 3) << QStringView(u"a\0b", 3).toString();
    QTest::newRow("astral") << QByteArray("\xF0\x9F\x98\x80") << u"\U0001F600"_qs;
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
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80");
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
    QTest::newRow("five-byte form") << QByteArray("\xF8\x88\x80\x80\x80");
    QTest::newRow("truncated at end") << QByteArray("ok \xE2\x82");
    QTest::newRow("stray continuation") << QByteArray("a\x80" "b");
    QTest::newRow("0xFF") << QByteArray("\xFF");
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
    QCOMPARE(quindle::decode_text_file(bytes), text);
}

void TestTextFile::line_end_fixtures_load_alike()
{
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
    QTest::newRow("broken link") << u"broken link"_qs << u"no such file"_qs;
    QTest::newRow("invalid UTF-8") << u"invalid"_qs << u"not valid UTF-8 text"_qs;
}

void TestTextFile::read_refuses_what_is_no_regular_file()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);

    QTemporaryDir dir;
    QString path = dir.filePath(u"target.txt"_qs);
    if (kind == u"folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"device")
        path = u"/dev/zero"_qs;
    else if (kind == u"broken link")
        QVERIFY(QFile::link(dir.filePath(u"gone.txt"_qs), path));
    else if (kind == u"invalid")
        QVERIFY(QFile::copy(fixtures + u"/latin1.txt"_qs, path));

    const QString error = error_of([&] { quindle::read_text_file(path); });
    QCOMPARE(error, u'"' + path + u"\": "_qs + cause);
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
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.txt"_qs});
}

void TestTextFile::failed_write_keeps_the_old_file()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"precious.txt"_qs);
    const QByteArray old_bytes = "the old content\n";
    write_bytes(path, old_bytes);

    QString error;
    {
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
    QTest::addColumn<QString>("cause");
    QTest::newRow("target is a folder") << u"folder"_qs << u"is a folder"_qs;
    QTest::newRow("read-only file") << u"read-only"_qs << u"the file is read-only"_qs;
    QTest::newRow("no such folder") << u"no folder"_qs << QString();
    QTest::newRow("folder without write permission") << u"locked folder"_qs << QString();
}

void TestTextFile::refused_writes_leave_everything_as_it_was()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    if (kind == u"locked folder" && geteuid() == 0)
        QSKIP("root writes into any folder");

    QTemporaryDir dir;
    QString path = dir.filePath(u"target.txt"_qs);
    const QByteArray old_bytes = "old\n";
    if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"read-only") {
        write_bytes(path, old_bytes);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (kind == u"no folder") {
        path = dir.filePath(u"no/such/folder/target.txt"_qs);
    } else if (kind == u"locked folder") {
        write_bytes(path, old_bytes);
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const QString error = error_of([&] { quindle::write_text_file(path, u"new"_qs, LineEnds::Lf); });
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY2(error.startsWith(u'"' + path + u"\": "_qs), qPrintable(error));
    if (!cause.isEmpty())
        QCOMPARE(error, u'"' + path + u"\": "_qs + cause);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    if (QFileInfo(path).isFile())
        QCOMPARE(bytes_of(path), old_bytes);
}

void TestTextFile::saved_files_get_the_usual_permissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"notes.txt"_qs);
    const mode_t old_umask = umask(027);
    quindle::write_text_file(path, u"a"_qs, LineEnds::Lf);
    umask(old_umask);
    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640)); // 0666 less the umask

    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0604), 0);
    quindle::write_text_file(path, u"b"_qs, LineEnds::Lf);
    QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0604));
    QCOMPARE(bytes_of(path), QByteArray("b"));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
