// quindles-decoder-cli as scripts run it: its exit statuses and one-line
// refusals, its output file kept whole through every failure, a full disk
// included, a closed pipe, find-key, generate-key and count-letters, and
// pieces enciphered apart with split and GNU parallel.
#include "child_process.h"
#include "cli_run.h"
#include "failing_sync.h"
#include "file_size_limit.h"
#include "full_disk.h"

#include "cipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The names in a folder, but for the captured streams.
QStringList names_in(const QString& folder)
{
    // Hidden is what makes the comparisons of names before and after a run strict: a copy left
    // under a dotted name would show up as a new name. Sorting by name lets two lists be compared
    // directly.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// ASAN_OPTIONS and LSAN_OPTIONS with each suppressions file they name
// copied into `folder`, where another user can read it: NAME=VALUE each.
QList<QByteArray> reachable_sanitizer_options(const QString& folder)
{
    // Each variable is a list of settings joined by colons, so it is split, the suppressions
    // settings are pointed at the copies, and the rest is joined again as it was. The result is
    // set in the child by unwritable_output(), not here.
    QList<QByteArray> options;
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS"}) {
        QList<QByteArray> parts = qgetenv(name).split(':');
        // Splitting an empty value gives one empty part, not an empty list, so this is how an
        // unset or empty variable looks; it yields no entry at all.
        if (parts == QList<QByteArray>{QByteArray()})
            continue;
        for (QByteArray& part : parts) {
            if (!part.startsWith("suppressions="))
                continue;
            const QString file = QFile::decodeName(part.mid(int(qstrlen("suppressions="))));
            // The copy is named after the variable, so the two variables cannot overwrite each
            // other's file: ASAN_OPTIONS.supp and LSAN_OPTIONS.supp.
            const QString copy = folder + u'/' + QLatin1String(name) + QStringLiteral(".supp");
            // QFile::copy() does not overwrite, so a file already under that name has to go first.
            QFile::remove(copy);
            if (QFile::copy(file, copy))
                QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadOther);
            part = "suppressions=" + QFile::encodeName(copy);
        }
        // For example, ASAN_OPTIONS holding detect_leaks=1:suppressions=/a/b comes out as
        // ASAN_OPTIONS=detect_leaks=1:suppressions=FOLDER/ASAN_OPTIONS.supp. The first equals sign
        // ends the name; later ones belong to the value.
        options.append(QByteArray(name) + '=' + parts.join(':'));
    }
    return options;
}

// An English text long enough for the key guesser.
QByteArray english()
{
    // Plain ASCII throughout, so bytes and characters are the same count. The tests repeat it 3 or
    // 20 times when they need more letters, and the closing newline keeps the repeats apart.
    return "It is a truth universally acknowledged, that a single man in possession of a good "
           "fortune, must be in want of a wife. However little known the feelings or views of "
           "such a man may be on his first entering a neighbourhood, this truth is so well fixed "
           "in the minds of the surrounding families, that he is considered the rightful property "
           "of some one or other of their daughters.\n";
}

} // namespace

// Qt Test calls each slot ending in _data first, then runs the slot of the same name once for each
// row it added, with init() before and cleanup() after every row. A row therefore starts from a
// fresh folder and cannot see what an earlier one left. The program is run as a separate process,
// and the tests judge it by its exit status, its two output streams and the files in the folder.
class TestCliCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void refusals_data();
    void refusals();
    void what_it_writes_data();
    void what_it_writes();
    void output_file_is_kept_on_failure_data();
    void output_file_is_kept_on_failure();
    void unwritable_output_data();
    void unwritable_output();
    void output_written_through_data();
    void output_written_through();
    void input_file_is_output_file_data();
    void input_file_is_output_file();
    void a_refusal_ends_while_the_writer_is_still_silent_data();
    void a_refusal_ends_while_the_writer_is_still_silent();
    void full_disk_keeps_the_old_output();
    void file_size_limit_fails_the_write_data();
    void file_size_limit_fails_the_write();
    void signal_removes_the_copy_data();
    void signal_removes_the_copy();
    void closed_pipe_ends_quietly();
    void pieces_enciphered_apart_join_data();
    void pieces_enciphered_apart_join();
    void find_key_names_key_and_language();
    void find_key_reads_only_the_beginning();
    void find_key_with_known_words();
    void generate_key_data();
    void generate_key();

private:
    // Null outside a running row: init() fills it and cleanup() empties it. Since the _data slots
    // run before init(), they must not call path(); rows that need a full path carry a placeholder
    // or a bare name instead.
    std::unique_ptr<QTemporaryDir> dir;
    QString path(const QString& name) const { return dir->filePath(name); }
};

void TestCliCommand::init()
{
    // QTemporaryDir makes a new folder with a unique name and removes it with its contents when
    // destroyed.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // With the key 1 this becomes "Ifmmp, Xpsme!", the text several tests look for.
    QVERIFY(write_all(path(u"plain.txt"_s), "Hello, World!\n"));
    // Seven letters from a to z, one fewer than the eight find-key asks for.
    QVERIFY(write_all(path(u"short.txt"_s), "Hi there\n"));
    QVERIFY(write_all(path(u"no digits.key"_s), "no digits here\n"));
    // C3 opens a two-byte character, but the bracket after it cannot continue one, so the text
    // goes wrong at byte 2, counted from 0.
    QVERIFY(write_all(path(u"broken.txt"_s), "ab\xC3(cd"));
    // E4 B8 are the first two bytes of a three-byte character. The error is placed where that
    // character begins, at byte 3, not at the end of the file.
    QVERIFY(write_all(path(u"cut.txt"_s), "abc\xE4\xB8"));
    QVERIFY(QDir(dir->path()).mkdir(u"folder"_s));
}

void TestCliCommand::cleanup()
{
    // Destroys the folder now, after the row's checks, whether they passed or not.
    dir.reset();
}

void TestCliCommand::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("out");
    // The last argument may be left out, and then the row demands an empty standard output. The
    // line is given without the program's name and the newline, which refusals() adds.
    const auto row = [](const char* name, QStringList arguments, int status, const QString& line,
                        const QByteArray& out = {}) {
        QTest::newRow(name) << arguments << status << line << out;
    };
    // The statuses follow the usual sysexits.h values: in these rows 64 is a wrong command line,
    // 65 is input whose content is unusable, 66 is an input that cannot be opened, and 73 is an
    // output that cannot be made or written.
    row("no command", {}, 64, u"a command is needed (see quindles-decoder-cli --help)"_s);
    row("unknown command", {u"encrypt"_s}, 64, u"unknown command 'encrypt' (see quindles-decoder-cli --help)"_s);
    row("no key", {u"encode"_s, u"plain.txt"_s}, 64,
        u"encode needs one of --key DIGITS or --key-file FILE (see quindles-decoder-cli --help)"_s);
    row("--key with --key-file", {u"decode"_s, u"--key=1"_s, u"--key-file"_s, u"k"_s}, 64,
        u"--key and --key-file cannot both be given (see quindles-decoder-cli --help)"_s);
    row("--key twice", {u"encode"_s, u"--key"_s, u"1"_s, u"--key"_s, u"2"_s, u"plain.txt"_s}, 64,
        u"--key is given twice (see quindles-decoder-cli --help)"_s);
    row("-o with --output", {u"encode"_s, u"--key"_s, u"1"_s, u"plain.txt"_s, u"-o"_s, u"a"_s, u"--output=b"_s},
        64, u"-o and --output cannot both be given (see quindles-decoder-cli --help)"_s);
    row("--single with --multi", {u"generate-key"_s, u"--single"_s, u"--multi"_s}, 64,
        u"--single and --multi cannot both be given (see quindles-decoder-cli --help)"_s);
    row("an option of another command", {u"encode"_s, u"--key"_s, u"1"_s, u"--json"_s}, 64,
        u"encode takes no option '--json' (see quindles-decoder-cli --help)"_s);
    row("a count of 0", {u"find-key"_s, u"--count"_s, u"0"_s}, 64,
        u"--count takes a whole number from 1 to 100 (see quindles-decoder-cli --help)"_s);
    row("two inputs", {u"encode"_s, u"--key"_s, u"1"_s, u"a"_s, u"b"_s}, 64,
        u"only one input file is read (see quindles-decoder-cli --help)"_s);
    // The same fault has two statuses: a key typed as an argument is a usage error, 64, while one
    // read from a file, as in the next row, is bad data, 65.
    row("a key without digits", {u"encode"_s, u"--key"_s, u"abc"_s, u"plain.txt"_s}, 64,
        u"--key: the key has no digits"_s);
    row("a key file without digits", {u"encode"_s, u"--key-file"_s, u"no digits.key"_s, u"plain.txt"_s},
        65, u"no digits.key: the key has no digits"_s);
    row("a missing key file", {u"decode"_s, u"--key-file"_s, u"gone.key"_s}, 66,
        u"gone.key: cannot open: No such file or directory"_s);
    row("a missing file", {u"encode"_s, u"--key"_s, u"1"_s, u"gone.txt"_s}, 66,
        u"gone.txt: cannot open: No such file or directory"_s);
    row("a folder", {u"decode"_s, u"--key"_s, u"1"_s, u"folder"_s}, 66, u"folder: cannot open: Is a directory"_s);
    row("find-key on a folder", {u"find-key"_s, u"folder"_s}, 66, u"folder: cannot open: Is a directory"_s);
    // The two letters before the bad byte are still written: a and b, each moved on by 1, give
    // "bc". The next row asks for the same bytes with four threads, so splitting the work must not
    // change what gets out before the refusal.
    row("invalid UTF-8", {u"encode"_s, u"--key"_s, u"1"_s, u"broken.txt"_s}, 65,
        u"broken.txt: not valid UTF-8 at byte 2"_s, "bc");
    row("invalid UTF-8 on four threads", {u"encode"_s, u"--key"_s, u"1"_s, u"--threads=4"_s, u"broken.txt"_s},
        65, u"broken.txt: not valid UTF-8 at byte 2"_s, "bc");
    row("a character cut by the end, on four threads",
        {u"encode"_s, u"--key"_s, u"1"_s, u"--threads"_s, u"4"_s, u"cut.txt"_s}, 65,
        u"cut.txt: not valid UTF-8 at byte 3"_s, "bcd");
    // No output is expected here, unlike for encode: a count of part of the text would look like a
    // proper answer.
    row("invalid UTF-8 counted", {u"count-letters"_s, u"broken.txt"_s}, 65,
        u"broken.txt: not valid UTF-8 at byte 2"_s);
    row("no threads", {u"encode"_s, u"--key"_s, u"1"_s, u"--threads"_s, u"0"_s}, 64,
        u"--threads takes a whole number from 1 to 1024 (see quindles-decoder-cli --help)"_s);
    row("--threads twice", {u"count-letters"_s, u"--threads=2"_s, u"--threads=2"_s}, 64,
        u"--threads is given twice (see quindles-decoder-cli --help)"_s);
    row("a start letter below 0", {u"decode"_s, u"--key"_s, u"1"_s, u"--start-letter=-1"_s}, 64,
        u"--start-letter takes a whole number from 0 to 18446744073709551615 (see quindles-decoder-cli --help)"_s);
    // This is 2 to the power of 64, one more than the largest number accepted, so a parser that
    // wrapped round to 0 would be caught.
    row("a start letter past 64 bits", {u"decode"_s, u"--key"_s, u"1"_s, u"--start-letter"_s, u"18446744073709551616"_s},
        64, u"--start-letter takes a whole number from 0 to 18446744073709551615 (see quindles-decoder-cli --help)"_s);
    row("count-letters with a key", {u"count-letters"_s, u"--key"_s, u"1"_s}, 64,
        u"count-letters takes no option '--key' (see quindles-decoder-cli --help)"_s);
    row("a character cut by the end", {u"encode"_s, u"--key"_s, u"1"_s, u"cut.txt"_s}, 65,
        u"cut.txt: not valid UTF-8 at byte 3"_s, "bcd");
    row("invalid UTF-8 read by find-key", {u"find-key"_s, u"broken.txt"_s}, 65,
        u"broken.txt: not valid UTF-8 at byte 2"_s);
    // short.txt holds "Hi there", seven letters.
    row("too few letters to find a key", {u"find-key"_s, u"short.txt"_s}, 65,
        u"short.txt: too few letters to find a key (at least 8 of a to z are needed)"_s);
    // The known word is longer than the ten letters of "Hello, World!", so there is no place where
    // it could stand, whatever the key.
    row("known words no key puts anywhere", {u"find-key"_s, u"--crib"_s, u"qqqqqqqqqqqqqqqqqqqqqq"_s, u"plain.txt"_s},
        65, u"plain.txt: no key of up to 12 digits puts 'qqqqqqqqqqqqqqqqqqqqqq' anywhere in the text"_s);
    row("an output in a missing folder", {u"encode"_s, u"--key"_s, u"1"_s, u"plain.txt"_s, u"-o"_s, u"gone/out.txt"_s},
        73, u"gone/out.txt: cannot write: No such file or directory"_s);
    row("an output that is a kernel file", {u"encode"_s, u"--key"_s, u"1"_s, u"plain.txt"_s, u"-o"_s, u"/proc/self/comm"_s},
        73, u"/proc/self/comm: cannot write: a kernel file on proc, not a regular file"_s);
    // A folder as output has the same wording as a folder as input, but the status is 73 instead
    // of 66, so a script can tell which side failed.
    row("an output that is a folder", {u"encode"_s, u"--key"_s, u"1"_s, u"plain.txt"_s, u"-o"_s, u"folder"_s},
        73, u"folder: cannot open: Is a directory"_s);
}

// One line on the standard error stream, the status a script tells the
// failure by, and on the standard output nothing, or what came before a
// bad byte, as a filter gives it.
void TestCliCommand::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, line);
    QFETCH(QByteArray, out);
    // Taken before the run and compared after it: a refused command must not leave a new file, not
    // even a hidden one, nor remove an old one.
    const QStringList before = names_in(dir->path());
    const Ran ran = run_cli(arguments, dir->path());
    // The whole stream is compared, so a second line or a stray warning fails the test too. It
    // comes before the status so that a failure shows the program's own words first.
    QCOMPARE(QString::fromUtf8(ran.err), u"quindles-decoder-cli: "_s + line + u'\n');
    QCOMPARE(ran.status, status);
    QCOMPARE(ran.out, out);
    QCOMPARE(names_in(dir->path()), before);
}

void TestCliCommand::what_it_writes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    // The _ba literal keeps its full length, the NUL included; building the array from a plain C
    // string would stop at that byte.
    const QByteArray mixed = "\xEF\xBB\xBFZebra\r\n\0\xD0\x96 Abc\r\n"_ba;
    // Key 12 adds 1 and 2 in turn: Z to A, e to g, b to c, r to t, a to b. The Cyrillic letter
    // stays as it is but uses up the sixth turn, a 2, so Abc starts again with 1 and gives Bdd;
    // were it skipped, the result would be Cce. The expected literal is in two parts because the A
    // after \xBF would otherwise be read as another hex digit.
    QTest::newRow("every byte but a letter's stays: BOM, CR LF, NUL, Cyrillic")
        << QStringList {u"encode"_s, u"--key"_s, u"12"_s} << mixed
        << "\xEF\xBB\xBF" "Agctb\r\n\0\xD0\x96 Bdd\r\n"_ba;
    QTest::newRow("decode takes it back")
        << QStringList {u"decode"_s, u"--key"_s, u"12"_s, u"-"_s}
        << "\xEF\xBB\xBF" "Agctb\r\n\0\xD0\x96 Bdd\r\n"_ba << mixed;
    // The key file, written by what_it_writes(), holds the two digits with a space between them.
    // The result equals that of the key 12, so the space is passed over.
    QTest::newRow("a key file's digits of any script: Arabic-Indic one, two")
        << QStringList {u"encode"_s, u"--key-file"_s, u"arabic.key"_s} << "Zebra"_ba << "Agctb"_ba;
    // The hyphen is dropped, and 1-2 acts as 12.
    QTest::newRow("--key= and a key's other characters")
        << QStringList {u"encode"_s, u"--key=1-2"_s} << "Zebra"_ba << "Agctb"_ba;
    QTest::newRow("an empty text") << QStringList {u"encode"_s, u"--key"_s, u"7"_s} << QByteArray()
                                   << QByteArray();
    QTest::newRow("on three threads, the standard input read in place")
        << QStringList {u"encode"_s, u"--key"_s, u"12"_s, u"--threads"_s, u"3"_s} << mixed
        << "\xEF\xBB\xBF" "Agctb\r\n\0\xD0\x96 Bdd\r\n"_ba;
    // Counting letters from 1 makes the turns 2, 1, 2, 1, 2: Z to B, e to f, b to d, r to s, a to
    // c.
    QTest::newRow("--start-letter 1: the first letter takes the second digit")
        << QStringList {u"encode"_s, u"--key"_s, u"12"_s, u"--start-letter"_s, u"1"_s} << "Zebra"_ba << "Bfdsc"_ba;
    // The largest 64-bit number is odd, so with a two-digit key it starts on the second digit just
    // as 1 does, and this row undoes the result of the row before. The letter number passes the
    // 64-bit limit after the first letter; as 2 divides 2 to the power of 64, the turns stay right
    // even if it wraps to 0.
    QTest::newRow("--start-letter far past the key's length, on one thread")
        << QStringList {u"decode"_s, u"--key"_s, u"12"_s, u"--start-letter=18446744073709551615"_s, u"--threads=1"_s}
        << "Bfdsc"_ba << "Zebra"_ba;
    // Seven is the five letters of Zebra, one Cyrillic and one Chinese letter. This count must
    // agree with the turns encode uses up, or pieces enciphered apart would not fit together.
    QTest::newRow("count-letters: every script's letters, no digit or emoji")
        << QStringList {u"count-letters"_s} << "Zebra \xD0\x96 \xE4\xB8\xAD \xF0\x9F\x98\x80 1\n"_ba << "7\n"_ba;
    QTest::newRow("count-letters of nothing") << QStringList {u"count-letters"_s, u"--threads=2"_s} << QByteArray()
                                              << "0\n"_ba;
    // The standard output must be empty here; what went into out.txt is checked at the end of
    // what_it_writes().
    QTest::newRow("to -o OUT, nothing on the standard output")
        << QStringList {u"encode"_s, u"--key"_s, u"1"_s, u"-o"_s, u"out.txt"_s} << "abc"_ba << QByteArray();
}

void TestCliCommand::what_it_writes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QVERIFY(write_all(path(u"arabic.key"_s), "\xD9\xA1 \xD9\xA2"));
    // Every row gets its text as the standard input, so rows that name no file, and the one that
    // names "-", read the same way.
    QVERIFY(write_all(path(u"in.txt"_s), input));
    const Ran ran = run_cli(arguments, dir->path(), path(u"in.txt"_s));
    QCOMPARE(ran.err, QByteArray());
    QCOMPARE(ran.status, 0);
    QCOMPARE(ran.out, output);
    // The one row with -o enciphers abc with the key 1.
    if (arguments.contains(u"-o"_s))
        QCOMPARE(read_all(path(u"out.txt"_s)), "bcd"_ba);
}

void TestCliCommand::output_file_is_kept_on_failure_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("hard_link");
    // The bad byte is the very last of the file, after a million good ones, so the program has had
    // a long stretch to write before it learns that it must give up.
    QTest::newRow("invalid UTF-8 after the first block")
        << QStringList {u"encode"_s, u"--key"_s, u"3"_s, u"big broken.txt"_s, u"-o"_s, u"out.txt"_s} << 65
        << u"big broken.txt: not valid UTF-8 at byte 1000000"_s << false;
    QTest::newRow("a key without digits")
        << QStringList {u"encode"_s, u"--key"_s, u"x"_s, u"plain.txt"_s, u"-o"_s, u"out.txt"_s} << 64
        << u"--key: the key has no digits"_s << false;
    QTest::newRow("a missing input")
        << QStringList {u"encode"_s, u"--key"_s, u"1"_s, u"gone.txt"_s, u"-o"_s, u"out.txt"_s} << 66
        << u"gone.txt: cannot open: No such file or directory"_s << false;
    // Replacing a file with another name would leave that name the old
    // text; writing it in place could leave it half-written.
    QTest::newRow("an output with another name")
        << QStringList {u"encode"_s, u"--key"_s, u"1"_s, u"plain.txt"_s, u"-o"_s, u"out.txt"_s} << 73
        << u"out.txt: not replaced: a new file could not keep what the old one is (its other hard "
           "links, owner, group or attributes), and it is never overwritten in place"_s << true;
}

// The old output stays byte for byte, and no copy is left beside it.
void TestCliCommand::output_file_is_kept_on_failure()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, line);
    QFETCH(bool, hard_link);
    // The carriage return would show it if the old file had been read and written back as text.
    const QByteArray old = "the old output\r\n";
    QVERIFY(write_all(path(u"out.txt"_s), old));
    QVERIFY(write_all(path(u"big broken.txt"_s), QByteArray(1000000, 'a') + "\xFF"));
    if (hard_link) {
        // A second name for the same file raises its link count to 2, which is what the last row
        // is about. A symbolic link would not do that.
        QCOMPARE(::link(QFile::encodeName(path(u"out.txt"_s)).constData(),
                        QFile::encodeName(path(u"other name.txt"_s)).constData()),
                 0);
    }
    // Must come after all the files and the link are made, or they would count as left behind by
    // the program.
    const QStringList before = names_in(dir->path());
    const Ran ran = run_cli(arguments, dir->path());
    QCOMPARE(QString::fromUtf8(ran.err), u"quindles-decoder-cli: "_s + line + u'\n');
    QCOMPARE(ran.status, status);
    QCOMPARE(read_all(path(u"out.txt"_s)), old);
    QCOMPARE(names_in(dir->path()), before);
}

void TestCliCommand::unwritable_output_data()
{
    QTest::addColumn<bool>("old_file");
    QTest::addColumn<QString>("line");
    // %1 stands for the output's full path, which is not known yet while the rows are made;
    // unwritable_output() fills it in.
    QTest::newRow("no old file, in a folder you may not write in")
        << false << u"%1: cannot make a new file: Permission denied"_s;
    // Where the window would write in place, the command line refuses.
    QTest::newRow("an old file you may write, in a folder you may not")
        << true << u"%1: not replaced: a new file could not keep what the old one is (its other hard "
                   "links, owner, group or attributes), and it is never overwritten in place"_s;
}

// As a user without root's rights, in a folder of root's (or, run as
// that user already, one made read-only).
void TestCliCommand::unwritable_output()
{
    QFETCH(bool, old_file);
    QFETCH(QString, line);
    // Two folders are needed: the program works in one it may write in, and is refused in the
    // other, so that the refusal can come from the output's folder alone.
    const QString work = path(u"work"_s);
    const QString locked = path(u"locked"_s);
    const QString out = locked + u"/out.txt"_s;
    const QByteArray old = "old\n";
    QVERIFY(QDir().mkpath(work) && QDir().mkpath(locked));
    QVERIFY(write_all(work + u"/plain.txt"_s, "Hello\n"));
    // The old file has to be there before the folder loses its write permission further down.
    if (old_file)
        QVERIFY(write_all(out, old));
    // A QTemporaryDir is open to its owner alone, so another user could not even pass through it
    // to the folders inside.
    QVERIFY(QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                   | QFile::ReadOther | QFile::ExeOther));
    // Qt's permission bits have one hex digit each for owner, current user, group and others:
    // 0x7777 is read, write and enter for all of them, and 0x6666 below is read and write.
    QVERIFY(QFile::setPermissions(work, QFileDevice::Permissions(0x7777)));
    QVERIFY(QFile::setPermissions(work + u"/plain.txt"_s, QFileDevice::Permissions(0x6666)));
    if (old_file)
        QVERIFY(QFile::setPermissions(out, QFileDevice::Permissions(0x6666)));
    // Files in the folder can be reached but no name can be added or removed. An old file that is
    // itself writable thus could be overwritten in place, yet not replaced, which is the case the
    // second row tests.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                              | QFile::ExeOther));
    // The other user runs a copy in the test's folder: the build's folder
    // may lie where only its owner can reach (a clone in a private folder).
    const QString program = path(u"quindles-decoder-cli"_s);
    QVERIFY(QFile::copy(QString::fromLocal8Bit(QUINDLE_CLI), program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                               | QFile::ExeOther));
    // So are the sanitizers' suppression files, under a sanitizer build.
    const QList<QByteArray> sanitizer_options = reachable_sanitizer_options(dir->path());
    // Root is not held back by file permissions, so the test would prove nothing as root; it then
    // takes on an unprivileged user. Any other user stays who they are and is stopped by the
    // read-only folder.
    const uid_t uid = geteuid() == 0 ? nobody_uid : geteuid();
    const gid_t gid = geteuid() == 0 ? nobody_gid : getegid();
    // The checks inside answer with a text instead of using the Qt Test macros, and an empty text
    // means all went well. The verdict is given below, in the test itself.
    const QString answer = as_user(uid, gid, [&]() -> QString {
        // In the child only: the test's own environment stays as it was.
        for (const QByteArray& option : sanitizer_options) {
            // Split at the first equals sign: the value may contain more of them, as
            // suppressions=FILE does.
            const qsizetype equals = option.indexOf('=');
            qputenv(option.left(equals).constData(), option.mid(equals + 1));
        }
        const Ran ran = run_cli({u"encode"_s, u"--key"_s, u"1"_s, u"plain.txt"_s, u"-o"_s, out}, work, {},
                                -1, QFile::encodeName(program));
        if (ran.status != 73)
            return u"status %1: %2"_s.arg(ran.status).arg(QString::fromUtf8(ran.err));
        if (QString::fromUtf8(ran.err) != u"quindles-decoder-cli: "_s + line.arg(out) + u'\n')
            return QString::fromUtf8(ran.err);
        return {};
    });
    // Done before any check that could leave the function early, because a folder without write
    // permission could not be emptied when cleanup() removes everything.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Where the change of user is not possible, the row is skipped and not failed: nothing was
    // learned about the program.
    if (answer.startsWith(QString::fromUtf16(cannot_become_user)))
        QSKIP(qPrintable(answer));
    QVERIFY2(answer.isEmpty(), qPrintable(answer));
    // Just the old file, or nothing: neither a half-made output nor a temporary copy may remain.
    QCOMPARE(names_in(locked), old_file ? QStringList {u"out.txt"_s} : QStringList());
    if (old_file)
        QCOMPARE(read_all(out), old);
}

void TestCliCommand::output_written_through_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("into_pipe");
    // Says where the enciphered text must turn up. The test looks at the log, the pipe and the
    // named pipe in every row, so text that lands in a wrong place is noticed as well.
    QTest::addColumn<QString>("lands");
    QTest::newRow("/dev/stdout, appending to a file") << u"/dev/stdout"_s << false << u"stdout"_s;
    QTest::newRow("/dev/fd/1, appending to a file") << u"/dev/fd/1"_s << false << u"stdout"_s;
    QTest::newRow("/proc/self/fd/1, appending to a file") << u"/proc/self/fd/1"_s << false << u"stdout"_s;
    QTest::newRow("a link to /dev/stdout, appending to a file") << u"link"_s << false << u"stdout"_s;
    QTest::newRow("/dev/stdout, into a pipe") << u"/dev/stdout"_s << true << u"stdout"_s;
    QTest::newRow("- for the standard output") << u"-"_s << false << u"stdout"_s;
    QTest::newRow("a named pipe") << u"fifo"_s << false << u"fifo"_s;
    // With "nowhere", all three places must stay free of new text; the run still has to succeed.
    QTest::newRow("a character device") << u"/dev/null"_s << false << u"nowhere"_s;
}

// What -o names through a descriptor, or a file that is no regular file,
// is written through it, in order: a log the standard output appends to
// keeps its lines and its inode, and nothing is made beside it.
void TestCliCommand::output_written_through()
{
    QFETCH(QString, output);
    QFETCH(bool, into_pipe);
    QFETCH(QString, lands);
    const QByteArray earlier = "an earlier line\n";
    const QByteArray enciphered = "Ifmmp, Xpsme!\n";
    const QString log = path(u"log.txt"_s);
    QVERIFY(write_all(log, earlier));
    // A symbolic link in the test's folder, so the program has to follow the name to find out that
    // it means its own standard output.
    QVERIFY(QFile::link(u"/dev/stdout"_s, path(u"link"_s)));
    QCOMPARE(::mkfifo(QFile::encodeName(path(u"fifo"_s)).constData(), 0600), 0);
    // Open before the program, so that its open does not wait for a reader.
    const int fifo = ::open(QFile::encodeName(path(u"fifo"_s)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(fifo >= 0);
    // The checks below can leave the function at any point, and the descriptor is closed on each
    // of those ways.
    const auto close_fifo = qScopeGuard([&] { ::close(fifo); });
    int ends[2] = {-1, -1};
    if (into_pipe)
        QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
    // This becomes the program's standard output: the write end of the pipe, or the log opened for
    // appending, so that whatever is written must come after the earlier line.
    const int out = into_pipe ? ends[1] : ::open(QFile::encodeName(log).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    QVERIFY(out >= 0);
    // The inode number taken here is compared after the run. Had the program put a new file under
    // the log's name, the content could look right but the number would differ.
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(log).constData(), &before), 0);
    const QStringList names = names_in(dir->path());

    const Ran ran = run_cli({u"encode"_s, u"--key"_s, u"1"_s, u"plain.txt"_s, u"-o"_s, output}, dir->path(), {},
                            out);
    ::close(out);
    QCOMPARE(QString::fromUtf8(ran.err), QString());
    QCOMPARE(ran.status, 0);
    QByteArray piped;
    // The test's own write end is closed by now, and the program has ended, so read() returns 0
    // once the pipe is empty; with a write end still open the loop would wait for ever. The few
    // bytes expected fit in the pipe's buffer, so the program did not need a reader while it ran.
    if (into_pipe) {
        char buffer[256];
        for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
            piped.append(buffer, n);
        ::close(ends[0]);
    }
    QByteArray from_fifo(256, '\0');
    // With no writer left, reading an empty pipe gives 0; an error gives -1, which is turned into
    // 0 so that resize() gets a valid length and the comparison below sees an empty text.
    from_fifo.resize(std::max<ssize_t>(0, ::read(fifo, from_fifo.data(), std::size_t(from_fifo.size()))));
    QCOMPARE(piped, lands == u"stdout" && into_pipe ? enciphered : QByteArray());
    // The earlier line must still be there in front: opening the log afresh and truncating it, or
    // writing from its start, would lose it.
    QCOMPARE(read_all(log), lands == u"stdout" && !into_pipe ? earlier + enciphered : earlier);
    QCOMPARE(from_fifo, lands == u"fifo" ? enciphered : QByteArray());
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(log).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(names_in(dir->path()), names);
}

void TestCliCommand::a_refusal_ends_while_the_writer_is_still_silent_data()
{
    QTest::addColumn<QString>("threads");
    QTest::newRow("two threads") << u"2"_s;
    QTest::newRow("eight threads") << u"8"_s;
}

// A bad byte ends the program at once, though the program writing into the
// pipe keeps it open and sends nothing more: no worker may wait for it.
void TestCliCommand::a_refusal_ends_while_the_writer_is_still_silent()
{
    QFETCH(QString, threads);
    int in[2];
    QCOMPARE(::pipe(in), 0);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    QVERIFY(nowhere >= 0);
    // Two good letters, a byte that can begin no UTF-8 character, and a newline. The write end is
    // kept open until the program is done, so the program does not get an end of file to help it
    // finish.
    QCOMPARE(::write(in[1], "ab\xff\n", 4), ssize_t(4));
    const pid_t pid = start_cli({u"encode"_s, u"--key"_s, u"1"_s, u"--threads"_s, threads}, dir->path(),
                                in[0], nowhere, nowhere);
    ::close(in[0]);
    ::close(nowhere);
    QVERIFY(pid > 0);
    int status = 0;
    pid_t ended = 0;
    // WNOHANG makes waitpid() return 0 while the program still runs, so this looks every 10 ms, at
    // most 1000 times, and gives up after about 10 s.
    for (int waited = 0; waited < 1000 && (ended = ::waitpid(pid, &status, WNOHANG)) == 0; ++waited)
        QTest::qWait(10);
    // A program that hangs is killed and collected before the test fails, so no process outlives
    // it.
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    ::close(in[1]);
    // Judged by the first loop alone: after a kill, ended is still 0 and does not equal pid.
    QVERIFY2(ended == pid, "still waiting for its writer after 10 s");
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 65);
}

void TestCliCommand::input_file_is_output_file_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("on_standard_input");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("at_end");
    QTest::addColumn<QString>("refusal");
    // Without a file name the command reads its standard input, which one row uses.
    const QStringList encode = {u"encode"_s, u"--key"_s, u"1"_s};
    // With O_APPEND each write goes to the end of the file, the very bytes the reading comes to
    // next, so the input would grow as fast as it is read.
    QTest::newRow("FILE >> FILE") << encode + QStringList {u"self.txt"_s} << false << O_APPEND << false
                                  << u"self.txt: input file is output file"_s;
    QTest::newRow("< FILE >> FILE") << encode << true << O_APPEND << false
                                    << u"standard input: input file is output file"_s;
    QTest::newRow("FILE -o /dev/stdout >> FILE")
        << encode + QStringList {u"self.txt"_s, u"-o"_s, u"/dev/stdout"_s} << false << O_APPEND << false
        << u"self.txt: input file is output file"_s;
    // The shell's 1<> opens for reading and writing without truncating. Here the file is not in
    // append mode, but the position stands at the end, so the danger is the same.
    QTest::newRow("FILE 1<> FILE, written at its end") << encode + QStringList {u"self.txt"_s} << false
                                                       << 0 << true
                                                       << u"self.txt: input file is output file"_s;
    // Each block is written where it was read: in place, and it ends.
    QTest::newRow("FILE 1<> FILE, written from its start") << encode + QStringList {u"self.txt"_s} << false
                                                           << 0 << false << QString();
}

// The output is the input file, and each write would give the reading
// more: refused before a byte is read. A file size limit stops a runaway.
void TestCliCommand::input_file_is_output_file()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, on_standard_input);
    QFETCH(int, flags);
    QFETCH(bool, at_end);
    QFETCH(QString, refusal);
    const QByteArray text = "Hello, World!\n";
    const QString self = path(u"self.txt"_s);
    QVERIFY(write_all(self, text));
    const int out = ::open(QFile::encodeName(self).constData(), O_RDWR | O_CLOEXEC | flags);
    QVERIFY(out >= 0);
    // The position belongs to the open file and goes with the descriptor to the program, so its
    // first write starts where this leaves it.
    if (at_end)
        QCOMPARE(::lseek(out, 0, SEEK_END), off_t(text.size()));
    Ran ran;
    {
        // One mebibyte is far more than the 14 bytes of text, so the limit matters only if the
        // program feeds on its own output. It is kept in a block of its own, around the run and
        // nothing else.
        const FileSizeLimit limit(1024 * 1024);
        QVERIFY(limit.active());
        ran = run_cli(arguments, dir->path(), on_standard_input ? self : QString(), out);
    }
    ::close(out);
    // The row that may go ahead: enciphering keeps the length, so each block exactly covers the
    // bytes it came from.
    if (refusal.isEmpty()) {
        QCOMPARE(ran.err, QByteArray());
        QCOMPARE(ran.status, 0);
        QCOMPARE(read_all(self), "Ifmmp, Xpsme!\n"_ba);
        return;
    }
    QCOMPARE(QString::fromUtf8(ran.err), u"quindles-decoder-cli: "_s + refusal + u'\n');
    QCOMPARE(ran.status, 73);
    // Not a byte added: the refusal came before the first write.
    QCOMPARE(read_all(self), text);
}

// A disk that fills half-way through: the old output stays as it was, and
// the new one's bytes are gone with the file that held them.
void TestCliCommand::full_disk_keeps_the_old_output()
{
    const QString disk = path(u"disk"_s);
    QVERIFY(QDir().mkpath(disk));
    // Two mebibytes of input give as many bytes of output, since a letter is replaced by a letter,
    // so the output is much larger than the space left on the disk.
    QVERIFY(write_all(path(u"long.txt"_s), QByteArray(2 * 1024 * 1024, 'q')));
    const QByteArray old = "what the file held\n";
    // Everything that touches the small disk, the checks included, happens inside the child, and
    // what comes back is a text: empty for success, starting with "skip: " if the disk could not
    // be set up, otherwise what went wrong.
    const QString answer = in_child([&]() -> QString {
        if (const QString why = mount_small_tmpfs(disk, 1024); !why.isEmpty())
            return u"skip: "_s + why;
        // The old output has to be written before the filler takes the space.
        if (!write_all(disk + u"/out.txt"_s, old))
            return u"no old output"_s;
        if (const QString why = fill_leaving(disk + u"/filler"_s, 64 * 1024); !why.isEmpty())
            return why;
        const Ran ran = run_cli({u"encode"_s, u"--key"_s, u"5"_s, u"long.txt"_s, u"-o"_s, u"disk/out.txt"_s},
                                dir->path());
        // 74 is for a write that failed under way; an output that could not even be begun has 73.
        if (ran.status != 74)
            return u"status %1: %2"_s.arg(ran.status).arg(QString::fromUtf8(ran.err));
        if (ran.err != "quindles-decoder-cli: disk/out.txt: cannot write: No space left on device; "
                       "the old file is as it was\n")
            return QString::fromUtf8(ran.err);
        if (read_all(disk + u"/out.txt"_s) != old)
            return u"the old output changed"_s;
        // The filler and the old output are all that may be there: a hidden, half-written copy
        // would show up in this list.
        if (names_in(disk) != QStringList {u"filler"_s, u"out.txt"_s})
            return u"left behind: "_s + names_in(disk).join(u", "_s);
        return {};
    });
    if (answer.startsWith(u"skip: "_s))
        QSKIP(qPrintable(answer));
    QVERIFY2(answer.isEmpty(), qPrintable(answer));
}

void TestCliCommand::file_size_limit_fails_the_write_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("line");
    QTest::newRow("-o a new file") << u"new.txt"_s << u"new.txt: cannot write: File too large"_s;
    QTest::newRow("-o an old file") << u"out.txt"_s
                                    << u"out.txt: cannot write: File too large; the old file is as it was"_s;
    // An empty name stands for no -o at all. The message then speaks of the standard output, and
    // no old file is mentioned.
    QTest::newRow("the standard output") << QString() << u"standard output: cannot write: File too large"_s;
}

// Past a file size limit (ulimit -f) a write fails as on a full disk,
// instead of SIGXFSZ ending the program without a word.
void TestCliCommand::file_size_limit_fails_the_write()
{
    QFETCH(QString, output);
    QFETCH(QString, line);
    // Sixteen times the limit of 64 KiB set below, so the write is bound to fail part of the way.
    QVERIFY(write_all(path(u"long.txt"_s), QByteArray(1024 * 1024, 'q')));
    const QByteArray old = "what the file held\n";
    // Made in every row, also where it is not the output, so that its content can be checked the
    // same way each time.
    QVERIFY(write_all(path(u"out.txt"_s), old));
    const QStringList before = names_in(dir->path());
    QStringList arguments = {u"encode"_s, u"--key"_s, u"5"_s, u"long.txt"_s};
    if (!output.isEmpty())
        arguments += {u"-o"_s, output};
    Ran ran;
    {
        const FileSizeLimit limit(64 * 1024);
        QVERIFY(limit.active());
        ran = run_cli(arguments, dir->path());
    }
    QCOMPARE(QString::fromUtf8(ran.err), u"quindles-decoder-cli: "_s + line + u'\n');
    QCOMPARE(ran.status, 74);
    QCOMPARE(read_all(path(u"out.txt"_s)), old);
    // For the row with new.txt this means that the file must not exist afterwards, not even empty.
    QCOMPARE(names_in(dir->path()), before);
}

void TestCliCommand::signal_removes_the_copy_data()
{
    // The signal is sent by signal_removes_the_copy(), and the same number must come back as what
    // ended the program.
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("command");
    QTest::newRow("SIGINT, encode") << SIGINT << u"encode"_s;
    QTest::newRow("SIGTERM, decode") << SIGTERM << u"decode"_s;
    QTest::newRow("SIGHUP, decode") << SIGHUP << u"decode"_s;
}

// A signal while -o writes its copy under a hidden name, as where no
// nameless file can be made: the copy (for decode, the plain text) is
// removed, the old file stays, and the program ends by that signal, as a
// shell expects of it.
void TestCliCommand::signal_removes_the_copy()
{
    QFETCH(int, signal);
    QFETCH(QString, command);
    const QByteArray old = "the old output\n";
    QVERIFY(write_all(path(u"out.txt"_s), old));
    const QStringList before = names_in(dir->path());
    const QString answer = in_child([&]() -> QString {
        if (const QString why = refuse_nameless_files(); !why.isEmpty())
            return u"skip: "_s + why;
        // The write end stays open until the program has ended; closing it sooner would be an end
        // of file, and the program could finish its work and replace the old output before the
        // signal arrives.
        int input[2];
        const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (quiet < 0 || ::pipe2(input, O_CLOEXEC) != 0)
            return u"no pipe"_s;
        const pid_t pid = start_cli({command, u"--key"_s, u"3"_s, u"-o"_s, u"out.txt"_s}, dir->path(), input[0],
                                    quiet, quiet);
        ::close(input[0]);
        ::close(quiet);
        if (pid < 0)
            return u"not started"_s;
        // A first line, and the program waits for more with its copy open.
        (void)!::write(input[1], "Khoor\n", 6);
        // Looks for the copy by part of its name; names_in() lists hidden files, without which it
        // would never be found.
        const auto copies = [&] { return names_in(dir->path()).filter(u".out.txt.quindle-save-"_s); };
        // Up to 3000 looks 10 ms apart, about 30 s, since a signal sent before the copy exists
        // would test nothing.
        for (int tries = 0; tries < 3000 && copies().isEmpty(); ++tries)
            ::usleep(10 * 1000);
        // Has to be noted before the signal, because the program is expected to remove the copy
        // when it arrives.
        const bool copied = !copies().isEmpty();
        ::kill(pid, signal);
        // The program is signalled and collected whatever was found, and the answers come after
        // that, so an early return leaves no process behind.
        const Ran ran = wait_cli(pid);
        ::close(input[1]);
        if (!copied)
            return u"no copy was made"_s;
        // Ending by the signal is not the same as exiting with a status of one's own: a shell
        // tells the two apart, and so does this check.
        if (ran.signal != signal)
            return u"ended with status %1, signal %2"_s.arg(ran.status).arg(ran.signal);
        return {};
    });
    if (answer.startsWith(u"skip: "_s))
        QSKIP(qPrintable(answer));
    QVERIFY2(answer.isEmpty(), qPrintable(answer));
    QCOMPARE(read_all(path(u"out.txt"_s)), old);
    QCOMPARE(names_in(dir->path()), before);
}

// A reader that went away, as `head` does once it has its lines: no word
// of it, and the status of a filter that did its part.
void TestCliCommand::closed_pipe_ends_quietly()
{
    // Only encode reads this file; the other two commands show that output which is not a stream
    // of text follows the same rule.
    QVERIFY(write_all(path(u"long.txt"_s), QByteArray(4 * 1024 * 1024, 'q')));
    for (const QStringList& arguments :
         {QStringList {u"encode"_s, u"--key"_s, u"1"_s, u"long.txt"_s}, QStringList {u"generate-key"_s},
          QStringList {u"--help"_s}}) {
        // The read end is closed before the program starts, so its very first write meets a broken
        // pipe. Left to its default, SIGPIPE would end the program there, and the status would not
        // be 0.
        int ends[2];
        QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
        ::close(ends[0]);
        const Ran ran = run_cli(arguments, dir->path(), {}, ends[1]);
        ::close(ends[1]);
        QCOMPARE(ran.err, QByteArray());
        QCOMPARE(ran.status, 0);
    }
}

void TestCliCommand::pieces_enciphered_apart_join_data()
{
    // In the first script the loop writes each piece's name with the count so far, then adds the
    // piece's own letters: pieces of 100, 80 and 50 letters start at 0, 100 and 180. The counting
    // is done one after another, and just the enciphering runs side by side. The numbered names
    // make the shell's sorted order the order of the text when cat joins them.
    QTest::addColumn<QString>("script");
    // Each piece's first turn is the letters of the pieces before it.
    QTest::newRow("split into pieces of whole lines, enciphered side by side by GNU parallel")
        << uR"(split -n l/7 -d text.txt piece.
start=0
for piece in piece.*; do
    echo "$piece $start"
    start=$((start + $(quindles-decoder-cli count-letters "$piece")))
done >starts
parallel --will-cite --colsep ' '     quindles-decoder-cli encode --key-file key.txt --start-letter {2} {1} -o {1}.secret :::: starts
cat piece.*.secret >text.secret)"_s;
    QTest::newRow("GNU parallel --pipe: blocks counted, then enciphered")
        << uR"(parallel --will-cite --pipe --block 20k -k quindles-decoder-cli count-letters <text.txt |
    awk '{ print s + 0; s += $1 }' >starts
parallel --will-cite --pipe --block 20k -k     'quindles-decoder-cli encode --key-file key.txt --start-letter $(sed -n {#}p starts)'     <text.txt >text.secret)"_s;
}

// The recipe of the manual for more text than one machine holds, with the
// tools it names: the pieces enciphered apart and joined are the whole
// text enciphered, byte for byte.
void TestCliCommand::pieces_enciphered_apart_join()
{
    QFETCH(QString, script);
    // A missing tool fails the test and does not skip it.
    QVERIFY2(QFile::exists(u"/usr/bin/parallel"_s), "GNU parallel is missing: scripts/install-deps brings it");
    // Lines of every script, some long, none cut: a piece cut in a line
    // would cut a character too.
    QRandomGenerator rng(23);
    // Letters of several scripts, an emoji, a number and a combining vowel sign: what counts as a
    // letter has to be the same for count-letters and encode, or a piece would start on the wrong
    // digit. The fixed seed above makes the same text in each run.
    const QStringList words {u"Zebra"_s, u"\u00e9t\u00e9"_s, u"\u03bb\u03cc\u03b3\u03bf\u03c2"_s,
                             u"\u0436\u0438\u0437\u043d\u044c"_s, u"\u4e2d\u6587"_s, u"\U0001F600"_s,
                             u"\u0915\u093f"_s, u"1984,"_s, u"qu\u2019il"_s};
    QString text;
    for (int line = 0; line < 3000; ++line) {
        // From 1 to 29 words a line, as the upper bound is left out.
        for (int n = rng.bounded(1, 30); n > 0; --n)
            text += words[rng.bounded(int(words.size()))] + u' ';
        text += u'\n';
    }
    QVERIFY(write_all(path(u"text.txt"_s), text.toUtf8()));
    QVERIFY(write_all(path(u"key.txt"_s), "2718281828"));
    // The whole text in one run is the measure for the joined pieces.
    const Ran whole = run_cli({u"encode"_s, u"--key-file"_s, u"key.txt"_s, u"text.txt"_s}, dir->path());
    QCOMPARE(whole.status, 0);

    QProcess shell;
    shell.setWorkingDirectory(dir->path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The folder of the program under test goes in front, so that the scripts, which call it by
    // its bare name, get this one and not one installed elsewhere.
    environment.insert(u"PATH"_s, QFileInfo(QStringLiteral(QUINDLE_CLI)).absolutePath() + u':'
                                      + environment.value(u"PATH"_s));
    // GNU parallel keeps its files in the home folder: this test's own.
    environment.insert(u"HOME"_s, dir->path());
    shell.setProcessEnvironment(environment);
    // With these options the script stops at the first command that fails, at an unset variable
    // and at a failure anywhere in a pipeline, so a broken step cannot pass unseen behind a later
    // good one.
    shell.start(u"bash"_s, {u"-euo"_s, u"pipefail"_s, u"-c"_s, script});
    QVERIFY(shell.waitForFinished(60000));
    // Compared before the exit status, so that a failing script shows what it complained of; a
    // warning alone fails the test too.
    QCOMPARE(QString::fromUtf8(shell.readAllStandardError()), QString());
    QCOMPARE(shell.exitCode(), 0);
    const QByteArray joined = read_all(path(u"text.secret"_s));
    // The sizes come first because they make a readable failure; the contents are then compared
    // with QVERIFY, which does not print the two long texts.
    QCOMPARE(joined.size(), whole.out.size());
    QVERIFY(joined == whole.out);
}

void TestCliCommand::find_key_names_key_and_language()
{
    // Three copies of the passage, to give the guesser plenty of letters for a key of five digits.
    QVERIFY(write_all(path(u"english.txt"_s), english().repeated(3)));
    const Ran encoded = run_cli({u"encode"_s, u"--key"_s, u"31415"_s, u"english.txt"_s, u"-o"_s,
                                 u"secret.txt"_s},
                                dir->path());
    QCOMPARE(encoded.status, 0);

    const Ran lines = run_cli({u"find-key"_s, u"secret.txt"_s, u"--count"_s, u"2"_s}, dir->path());
    QCOMPARE(lines.err, QByteArray());
    QCOMPARE(lines.status, 0);
    const QList<QByteArray> found = lines.out.split('\n');
    // Splitting two ended lines at the newline leaves an empty third part.
    QCOMPARE(found.size(), 3); // two lines, each ended
    // The right key has to be the first line, marked as readable. The second line is a runner-up
    // whose key is not fixed, so the check after this one looks at its form alone.
    QCOMPARE(found[0], "31415\ten\treads"_ba);
    QVERIFY2(QRegularExpression(u"^[0-9]+\t[a-z][a-z]\t(reads|unsure)$"_s).match(QString::fromUtf8(found[1])).hasMatch(),
             found[1].constData());

    // The same text through the standard input, and without --count: one guess is the default, as
    // the size of the array shows.
    const Ran json = run_cli({u"find-key"_s, u"--json"_s, u"--max-length=5"_s}, dir->path(),
                             path(u"secret.txt"_s));
    QCOMPARE(json.status, 0);
    const QJsonArray guesses = QJsonDocument::fromJson(json.out).array();
    QCOMPARE(guesses.size(), 1);
    // The whole object is compared, so a missing, renamed or additional field fails the test.
    QCOMPARE(guesses[0].toObject(), (QJsonObject {{u"key"_s, u"31415"_s}, {u"language"_s, u"en"_s},
                                                  {u"reads"_s, true}}));
}

// Two known words set a key of six digits in a note of twenty letters.
void TestCliCommand::find_key_with_known_words()
{
    // Of the letters, counted from 0, "dear" covers 0 to 3 and "nine" 16 to 19. With six digits,
    // 16 and 17 fall on the fifth and sixth, 18 and 19 on the first and second again, so the two
    // words together fix every digit and must agree on two of them.
    QVERIFY(write_all(path(u"note.txt"_s), "Dear Anna, meet me at nine.\n"));
    QCOMPARE(run_cli({u"encode"_s, u"--key"_s, u"926053"_s, u"note.txt"_s, u"-o"_s, u"secret.txt"_s},
                     dir->path()).status, 0);
    // Unlike --key, --crib may be given more than once, and both ways of writing its value are
    // used here.
    const Ran ran = run_cli({u"find-key"_s, u"secret.txt"_s, u"--crib"_s, u"dear"_s, u"--crib=nine"_s,
                             u"--json"_s},
                            dir->path());
    QCOMPARE(ran.err, QByteArray());
    QCOMPARE(ran.status, 0);
    const QJsonArray guesses = QJsonDocument::fromJson(ran.out).array();
    QCOMPARE(guesses.size(), 1);
    QCOMPARE(guesses[0].toObject()[u"key"_s].toString(), u"926053"_s);
}

// Bytes past what the guesser reads are never looked at: not even a broken
// character there, well within what a text without Latin letters would be
// read to, stops it.
void TestCliCommand::find_key_reads_only_the_beginning()
{
    QByteArray text = english().repeated(20);
    // Makes sure the test still tests something: with too few Latin letters at the start, the
    // guesser could have reason to read on to the broken byte, and the passage might be changed by
    // someone who does not know of this.
    QVERIFY(cipher::count_latin_letters(QString::fromUtf8(text)) > 4000);
    // 200 KiB of spaces add no letters, and the last byte can occur nowhere in UTF-8, so reading
    // as far as the end would be refused with status 65.
    text += QByteArray(200 * 1024, ' ') + "\xFF";
    QVERIFY(write_all(path(u"huge.txt"_s), text));
    const Ran ran = run_cli({u"find-key"_s, u"huge.txt"_s}, dir->path());
    QCOMPARE(ran.err, QByteArray());
    QCOMPARE(ran.status, 0);
    // The text was not enciphered, and the key that changes nothing is reported as 0.
    QCOMPARE(ran.out, "0\ten\treads\n"_ba);
}

void TestCliCommand::generate_key_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("digits");
    // The first two rows expect the same length, so --multi only spells out the default.
    QTest::newRow("five digits by default") << QStringList {u"generate-key"_s} << 5;
    QTest::newRow("--multi") << QStringList {u"generate-key"_s, u"--multi"_s} << 5;
    QTest::newRow("--single") << QStringList {u"generate-key"_s, u"--single"_s} << 1;
}

void TestCliCommand::generate_key()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, digits);
    const Ran ran = run_cli(arguments, dir->path());
    QCOMPARE(ran.status, 0);
    // Exactly so many digits and one newline. No digit may be 0, as a 0 would leave its letters as
    // they are.
    QVERIFY2(QRegularExpression(u"^[1-9]{%1}\n$"_s.arg(digits)).match(QString::fromUtf8(ran.out)).hasMatch(),
             ran.out.constData());
}

// This main makes no application object, so the tests cannot lean on a running event loop; the
// shell, for instance, is awaited with waitForFinished(). The include after it brings in the code
// moc generates for a class with Q_OBJECT declared in a .cpp file.
QTEST_APPLESS_MAIN(TestCliCommand)
#include "tst_cli_command.moc"
