// How big a text the program takes on: texts too long for a text area, lines
// too long to show, and too little memory are refused before anything
// changes; running out of memory anyway ends the program with a clear line.
// The memory budget is set by the tests, or comes from a small address-space
// limit in a child process, so that no test needs gigabytes.
#include "child_process.h"
#include "gui_helpers.h"

#include "area_text.h"
#include "cipher.h"
#include "cipher_commands.h"
#include "count_words.h"
#include "failure.h"
#include "input_area.h"
#include "input_editor.h"
#include "line_breaks.h"
#include "main_window.h"
#include "notice_bar.h"
#include "run_command.h"
#include "text_file.h"
#include "text_limits.h"
#include "text_view.h"
#include "upload_command.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QLocale>
#include <QTest>
#include <QTextDocument>

#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <tuple>

#include <fcntl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <unistd.h>

using quindle::area_text;
using quindle::TextShape;

namespace {

// An address-space limit breaks AddressSanitizer, whose shadow memory alone
// is far larger than any such limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool under_address_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces the sanitizer with the macro tested above, Clang through __has_feature. That test
// sits in an #if of its own, as a compiler without __has_feature could not parse it in the #elif
// line.
constexpr bool under_address_sanitizer = true;
#else
constexpr bool under_address_sanitizer = false;
#endif
#else
constexpr bool under_address_sanitizer = false;
#endif

// upload_in_child() passes this as the first argument, and main() looks for it there before QtTest
// sees the command line, so it must differ from any option given to the test itself.
constexpr char child_flag[] = "--upload-in-child";
// Stands for work that a refused upload must leave alone. Some tests enter it with keyClicks, so
// it has to consist of characters that can be typed. The child prints the bare word "typed" when
// its input area still holds exactly this.
const QString typed = u"typed and unsaved"_qs;

// The fallback is text that no test writes, so comparing an unreadable file with its expected
// bytes fails. Callers that search the result line by line find nothing in it: cgroup_home() ends
// with a reason and vm_size() with -1.
QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Replaces what the file held. The checks return from this helper alone: a failure is recorded for
// the running test, but the caller goes on to its next line.
void write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Lines of ordinary text, `bytes` long.
QByteArray lines_of_text(qsizetype bytes)
{
    // The line is 57 bytes long. For 1 MiB, 1048576 / 57 gives 18396 whole lines, one more is
    // added, and the cut leaves "The " as a last line without a break. All of it is ASCII, so
    // bytes in the file and UTF-16 units in the decoded text are equal in number, which the size
    // checks below rely on.
    const QByteArray line = "The quick brown fox jumps over the lazy dog, 0123456789.\n";
    QByteArray text = line.repeated(bytes / line.size() + 1);
    text.truncate(bytes);
    return text;
}

// What a child process did: its exit, what it printed, and what its input
// area held at the end (as it printed it on its standard output).
struct ChildRun {
    // The defaults describe a child that did not finish: with -1 as its exit code it cannot pass
    // for a success, even though the status says NormalExit.
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exit_code = -1;
    QString printed;
    QString input_area;
};

// Runs this test program as a child under an address-space limit of
// `limit_mib`, and has it upload `path` into its input area. With `trust`,
// the child believes it has all the memory it likes.
ChildRun upload_in_child(qint64 limit_mib, const QString& path, bool trust)
{
    // Starts the program through a shell, because the limit has to be in force before the program
    // itself is loaded.
    QProcess child;
    // After the script, "sh" becomes $0 and the limit $1, in KiB as ulimit -v wants it: 400 MiB is
    // passed as 409600. The shift drops it, and exec puts the program in the shell's place, so
    // that the exit status or signal read below is the program's own. The child then sees the flag
    // as argv[1], the path as argv[2] and perhaps "trust" as argv[3].
    QStringList arguments = {u"-c"_qs, u"ulimit -v \"$1\" && shift && exec \"$@\""_qs, u"sh"_qs,
                             QString::number(limit_mib * 1024),
                             QCoreApplication::applicationFilePath(),
                             QString::fromLatin1(child_flag), path};
    if (trust)
        arguments << u"trust"_qs;
    child.start(u"/bin/sh"_qs, arguments);
    ChildRun run;
    // Two minutes at most, in milliseconds. A child that could not be started ends up here as
    // well. After the kill, the second wait collects the process before its QProcess is destroyed.
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        run.printed = u"<the child did not finish>"_qs;
        return run;
    }
    run.status = child.exitStatus();
    run.exit_code = child.exitCode();
    // The two streams are kept apart: messages to the user come on standard error, while standard
    // output carries the one line that run_child() prints about the input area.
    run.printed = QString::fromUtf8(child.readAllStandardError());
    run.input_area = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    return run;
}

// The child's side: build the window, type, upload, print what the input
// area holds (its size, or the typed text) on the standard output.
int run_child(int argc, char** argv)
{
    // Comes before the application and the window are built, since under a tight limit the first
    // failed allocation may happen at any later point.
    quindle::end_cleanly_when_memory_runs_out();
    QApplication app(argc, argv);
    // Declared before the window and so destroyed after it. The application object comes before
    // both, as widgets may not outlive it.
    quindle::ProgramState state;
    const auto screen = quindle::build_main_window(state, quindle::Icons{});
    screen->show();
    state.t1->setPlainText(typed);
    // An optional, so that the budget is set for one kind of run only and still lasts until the
    // function returns. 2^50 bytes is far more than any limit the tests set, so checks against the
    // budget pass and real allocations run into the address-space limit instead.
    std::optional<quindle::ScopedMemoryBudget> trusting;
    if (argc > 3 && std::strcmp(argv[3], "trust") == 0)
        trusting.emplace(state.memory, qint64(1) << 50);
    // The path comes as the raw bytes of the command line, in the encoding of the system.
    const QString path = QString::fromLocal8Bit(argv[2]);
    // A refused upload has to come back from here as an ordinary return: the tests expect such a
    // child to exit with 0 and still report the typed text.
    quindle::run_command(state.notice_bar, "upload", [&] { quindle::load_into_input(state, path); });
    // Handles the events the upload has left queued, so that the area is read in its settled state
    // and trouble in handling them shows in this run.
    QCoreApplication::processEvents();
    // Asked of the input as a whole rather than of the editor, because a text too big to edit is
    // held by the read-only view. The size counts UTF-16 units, which for the ASCII test files
    // equals their size in bytes.
    const QString held = state.input.text();
    std::printf("%s\n", held == typed ? "typed" : qPrintable(QString::number(held.size())));
    return 0;
}


// The process's own memory cgroup of `version` (1 or 2), where the program
// looks for it, as a folder to make a cgroup for the test in; or, with an
// empty folder, why there is none.
struct CgroupHome {
    QString folder;
    QString why_not;
};

// Finds where a cgroup for the test can be made. What stands in the way depends on the machine and
// on permissions, so it is returned as a reason for skipping and not as a failure.
CgroupHome cgroup_home(int version)
{
    // Each line reads "id:controllers:path", such as "4:memory:/jobs/one" for version 1 or
    // "0::/user/app" for version 2.
    const QByteArray list = bytes_of(u"/proc/self/cgroup"_qs);
    for (const QByteArray& line : list.split('\n')) {
        // The empty piece after the last line break and the text bytes_of() gives for an
        // unreadable file have fewer than three parts and are passed over here.
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() != 3)
            continue;
        const QString path = QString::fromUtf8(parts[2]);
        // Version 1 can mount several controllers together, as in "cpu,cpuacct", so the names are
        // split and "memory" must match a whole one.
        if (version == 1 && parts[1].split(',').contains("memory")) {
            // The path starts with a slash, so the two can be joined as they are; cleanPath drops
            // the slash left at the end when the path is just "/".
            const QString folder = QDir::cleanPath(u"/sys/fs/cgroup/memory"_qs + path);
            // Inside a container the path can be the one seen from outside, which does not exist
            // under this mount.
            if (!QFileInfo::exists(folder + u"/memory.limit_in_bytes"_qs))
                return {{}, u"the memory cgroup of this process is not under /sys/fs/cgroup/memory"_qs};
            return {folder, {}};
        }
        // The version 2 hierarchy is the one with id 0 and an empty list of controllers.
        if (version == 2 && parts[0] == "0" && parts[1].isEmpty()) {
            // A new cgroup beside this one: in v2 a cgroup that holds
            // processes gives its children no controllers.
            QString folder = QDir::cleanPath(u"/sys/fs/cgroup"_qs + path);
            // For "/user/app" this gives /sys/fs/cgroup/user, the parent, in which the new cgroup
            // becomes a sibling. The root has no parent to go to and is used itself.
            if (folder != u"/sys/fs/cgroup"_qs)
                folder = QFileInfo(folder).path();
            const QString controllers = QString::fromLatin1(bytes_of(folder + u"/cgroup.controllers"_qs));
            if (!controllers.split(u' ').contains(u"memory"_qs))
                return {{}, u"cgroup v2 at /sys/fs/cgroup has no memory controller here (it may be "
                            u"held by v1)"_qs};
            const QString subtree = folder + u"/cgroup.subtree_control"_qs;
            // A new cgroup gets its memory.max file only if its parent hands the memory controller
            // down, which this file lists.
            if (!QString::fromLatin1(bytes_of(subtree)).contains(u"memory"_qs)) {
                QFile control(subtree);
                // QFile buffers the write, so a refusal by the kernel shows up at the flush and
                // not at the write. Without permission for this the test is skipped with the
                // system's reason.
                if (!control.open(QIODevice::WriteOnly) || control.write("+memory") < 0 || !control.flush())
                    return {{}, u"cannot give new cgroups the memory controller: "_qs + control.errorString()};
            }
            return {folder, {}};
        }
    }
    return {{}, QStringLiteral("this process is in no memory cgroup of version %1").arg(version)};
}

// Unlike write_file(), reports failure by its result, so it can be used in a child process, away
// from QtTest's checks. The flush hands the bytes to the kernel while its refusal of a value can
// still be returned; closing the file would hide it.
bool write_small(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Writes `bytes` of zeros to a new file at `path`, and makes them reach the
// disk, as a save does: what stays in memory is clean page cache.
QString write_through_cache(const QString& path, qint64 bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return u"could not make the file: "_qs + qt_error_string(errno);
    // One chunk of 1 MiB is written again and again, so the process needs hardly any memory of its
    // own and what fills the cgroup is the cache. A size that is no multiple of 1 MiB is rounded
    // up to the next one.
    const QByteArray chunk(1 << 20, '\0');
    for (qint64 done = 0; done < bytes; done += chunk.size()) {
        // A write that takes less than the whole chunk counts as a failure too; it is not
        // continued.
        if (::write(fd, chunk.constData(), size_t(chunk.size())) != chunk.size()) {
            ::close(fd);
            return u"could not write the file: "_qs + qt_error_string(errno);
        }
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced ? QString() : u"could not sync the file: "_qs + qt_error_string(errno);
}

// The address space this process has mapped, in bytes, or -1 if the kernel does not tell.
// RLIMIT_AS limits this same quantity, so a limit can be set relative to it.
qint64 vm_size()
{
    for (const QByteArray& line : bytes_of(u"/proc/self/status"_qs).split('\n')) {
        // The line looks like "VmSize:   81920 kB": the seven characters of the label are cut off,
        // the first word left is the number, and 81920 * 1024 gives 83886080 bytes.
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

} // namespace

class TestTextLimits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void shape_of_data();
    void shape_of();
    void a_break_anywhere_in_a_step_data();
    void a_break_anywhere_in_a_step();
    void counts_in_words_data();
    void counts_in_words();
    void the_document_breaks_paragraphs_where_the_rule_says();
    void what_a_text_area_takes_data();
    void what_a_text_area_takes();
    void room_left_in_cgroups_data();
    void room_left_in_cgroups();
    void a_cgroup_full_of_file_cache_has_room_data();
    void a_cgroup_full_of_file_cache_has_room();
    void what_undo_keeps_data();
    void what_undo_keeps();
    void upload_refuses_what_does_not_fit_data();
    void upload_refuses_what_does_not_fit();
    void a_load_short_of_memory_takes_what_undo_keeps_data();
    void a_load_short_of_memory_takes_what_undo_keeps();
    void encode_refuses_when_memory_is_short();
    void decode_lets_go_of_the_old_output_first_data();
    void decode_lets_go_of_the_old_output_first();
    void decode_holds_no_third_copy();
    void a_step_counts_every_kind_of_line_data();
    void a_step_counts_every_kind_of_line();
    void saving_asks_memory_for_the_text_and_a_piece_data();
    void saving_asks_memory_for_the_text_and_a_piece();
    void a_small_address_space_refuses_cleanly_data();
    void a_small_address_space_refuses_cleanly();
    void a_read_is_counted_as_it_allocates_data();
    void a_read_is_counted_as_it_allocates();
    void running_out_anyway_ends_with_a_clear_line();

private:
    std::unique_ptr<TestWindow> w;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestTextLimits::init()
{
    // Made anew for each row, so every test starts with untouched areas, no notice showing and no
    // memory budget left from the row before.
    w = std::make_unique<TestWindow>();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestTextLimits::cleanup()
{
    // Let go here rather than replaced by the next init(), so that the old window is gone before a
    // new one is built.
    w.reset();
    dir.reset();
}

void TestTextLimits::shape_of_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("lines");
    QTest::addColumn<qsizetype>("longest_line");
    QTest::newRow("empty") << QString() << qsizetype(1) << qsizetype(0);
    QTest::newRow("one line") << u"abc"_qs << qsizetype(1) << qsizetype(3);
    QTest::newRow("longest first") << u"abcd\nab"_qs << qsizetype(2) << qsizetype(4);
    QTest::newRow("longest last") << u"a\nabc"_qs << qsizetype(2) << qsizetype(3);
    QTest::newRow("line breaks only") << u"\n\n\n"_qs << qsizetype(4) << qsizetype(0);
    QTest::newRow("CR LF is two") << u"ab\r\ncd"_qs << qsizetype(3) << qsizetype(2);
    QTest::newRow("paragraph separators")
        << u"abc\u2029d\uFDD0ef\uFDD1"_qs << qsizetype(4) << qsizetype(3);
    QTest::newRow("a line separator ends no paragraph")
        << u"ab\u2028cd\nx"_qs << qsizetype(3) << qsizetype(5);
    QTest::newRow("surrogate pair counts two") << u"\U0001D400\n"_qs << qsizetype(2) << qsizetype(2);
    // Units next to the breaks, or holding their bytes, in texts long
    // enough for the vector scan.
    QTest::newRow("near misses")
        << u"\u0A0D\u0D0A\u200A\u2928\u2128\u202A\u2027\u202B\uFCD1\uFDD2\uFDC1\uFDD3\u0A00\u000B\u000C\u000E"_qs.repeated(4)
        << qsizetype(1) << qsizetype(64);
    QTest::newRow("breaks in the tail of a long text")
        << QString(67, u'a') + u"\r\n\u2028b\uFDD1"_qs << qsizetype(5) << qsizetype(67);
    // Each U+2028 is a paragraph of one unit, the next break its end.
    QTest::newRow("every unit a break") << u"\n\r\u2029\uFDD0\uFDD1\u2028"_qs.repeated(11)
                                        << qsizetype(67) << qsizetype(1);
}

void TestTextLimits::a_break_anywhere_in_a_step_data()
{
    QTest::addColumn<char16_t>("line_break");
    QTest::addColumn<QString>("filler");
    QTest::addColumn<bool>("ends_paragraph");
    const QString latin = u"a"_qs;
    const QString pairs = u"\U0001F600"_qs;
    for (const auto& [name, line_break, ends_paragraph] :
         {std::tuple{"LF", u'\n', true}, {"CR", u'\r', true}, {"U+2029", u'\u2029', true},
          {"U+FDD0", u'\uFDD0', true}, {"U+FDD1", u'\uFDD1', true}, {"U+2028", u'\u2028', false}}) {
        QTest::addRow("%s in Latin", name) << line_break << latin << ends_paragraph;
        QTest::addRow("%s among surrogate pairs", name) << line_break << pairs << ends_paragraph;
    }
}

// The scan takes 32 units a step, then 16, then one at a time: a break at
// each place of a text of each length up to three steps finds its line,
// alone and beside another break.
void TestTextLimits::a_break_anywhere_in_a_step()
{
    QFETCH(char16_t, line_break);
    QFETCH(QString, filler);
    QFETCH(bool, ends_paragraph);
    for (qsizetype n = 1; n <= 100; ++n) {
        const QString ground = filler.repeated(n).left(n);
        for (qsizetype at = 0; at < n; ++at) {
            QString text = ground;
            text[at] = QChar(line_break);
            const TextShape shape = quindle::shape_of(text);
            const qsizetype longest = ends_paragraph ? std::max(at, n - at - 1) : n;
            QVERIFY2(shape.lines == 2 && shape.longest_line == longest && shape.units == n,
                     qPrintable(QStringLiteral("%1 units, the break at %2: %3 lines, longest %4")
                                    .arg(n).arg(at).arg(shape.lines).arg(shape.longest_line)));
            if (at + 1 < n) {
                text[at + 1] = u'\n';
                const TextShape two = quindle::shape_of(text);
                const TextShape expected = quindle::detail::shape_of_portable(text);
                QVERIFY2(two.lines == 3 && two.longest_line == expected.longest_line,
                         qPrintable(QStringLiteral("%1 units, breaks at %2 and %3: %4 lines, longest %5")
                                        .arg(n).arg(at).arg(at + 1).arg(two.lines).arg(two.longest_line)));
            }
        }
    }
}

void TestTextLimits::shape_of()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, lines);
    QFETCH(qsizetype, longest_line);
    for (const TextShape& shape : {quindle::shape_of(text), quindle::detail::shape_of_portable(text)}) {
        QCOMPARE(shape.units, text.size());
        QCOMPARE(shape.lines, lines);
        QCOMPARE(shape.longest_line, longest_line);
    }
}

void TestTextLimits::what_a_text_area_takes_data()
{
    QTest::addColumn<qsizetype>("units");
    QTest::addColumn<qsizetype>("longest_line");
    QTest::addColumn<QString>("refused_because");

    const qsizetype most_units = quindle::editor_units_limit;
    const qsizetype longest = quindle::editor_line_limit;
    QTest::newRow("the most units") << most_units << qsizetype(80) << QString();
    QTest::newRow("one unit too many") << most_units + 1 << qsizetype(80)
                                    << u"more than a text area can hold"_qs;
    QTest::newRow("4 GiB of units") << (qsizetype(1) << 32) << qsizetype(80)
                                    << u"more than a text area can hold"_qs;
    QTest::newRow("the longest line") << longest << longest << QString();
    QTest::newRow("a line too long") << longest + 1 << longest + 1
                                     << u"one of its lines has 60,000,001 characters"_qs;
}

void TestTextLimits::what_a_text_area_takes()
{
    QFETCH(qsizetype, units);
    QFETCH(qsizetype, longest_line);
    QFETCH(QString, refused_because);
    // Just the numbers are made up, not a text, so sizes of gigabytes cost nothing. Each line is
    // taken to use its characters and one break: 60,000,000 units in lines of 60,000,000 give
    // 60,000,000 / 60,000,001 + 1 = 1 line.
    const TextShape shape{units, units / (longest_line + 1) + 1, longest_line};
    // As the checks below show, the first part opens what(), and the second opens the notice for
    // the user.
    const quindle::RefusalWords refusal{u"\"/some/where/big.txt\""_qs, u"\u201cbig.txt\u201d was not loaded"_qs,
                                   u"Load a smaller file."_qs};
    try {
        quindle::check_fits_editor(shape, refusal);
        // Reached when the call did not throw, which is right just for rows without a reason. The
        // catch block makes the opposite check first, so neither a missing nor a needless refusal
        // passes.
        QVERIFY2(refused_because.isEmpty(), "not refused");
    } catch (const quindle::Failure& failure) {
        QVERIFY2(!refused_because.isEmpty(), failure.what());
        QVERIFY2(QString::fromUtf8(failure.what()).startsWith(u"\"/some/where/big.txt\": "_qs),
                 failure.what());
        QVERIFY2(failure.notice().startsWith(u"\u201cbig.txt\u201d was not loaded: "_qs),
                 qPrintable(failure.notice()));
        QVERIFY2(failure.notice().contains(refused_because), qPrintable(failure.notice()));
        QVERIFY2(failure.notice().contains(u"Nothing was changed."_qs), qPrintable(failure.notice()));
    }
}

void TestTextLimits::room_left_in_cgroups_data()
{
    // The lists imitate /proc/self/cgroup and the files imitate the kernel's, under a root of the
    // test's own, so these rows need no real cgroups and no privileges.
    QTest::addColumn<QByteArray>("cgroup_list");
    // Files to make under the fake root: "folder/file=content".
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<qint64>("left");

    const qint64 no_limit = std::numeric_limits<qint64>::max();
    // The cgroup itself has 1000 - 400 = 600 left, its parent 800 - 700 = 100. Every level's limit
    // binds the process, so the smallest room counts.
    QTest::newRow("v2, tightest above") << QByteArray("0::/user/app\n")
        << QStringList{u"user/app/memory.max=1000"_qs, u"user/app/memory.current=400"_qs,
                       u"user/memory.max=800"_qs, u"user/memory.current=700"_qs}
        << qint64(100);
    // The word "max" stands for no limit, so the parent's 5000 in use takes nothing away and the
    // 1000 - 990 = 10 of the cgroup itself decides.
    QTest::newRow("v2, tightest below") << QByteArray("0::/user/app\n")
        << QStringList{u"user/app/memory.max=1000"_qs, u"user/app/memory.current=990"_qs,
                       u"user/memory.max=max"_qs, u"user/memory.current=5000"_qs}
        << qint64(10);
    QTest::newRow("v2 without limits") << QByteArray("0::/user\n")
        << QStringList{u"user/memory.max=max"_qs, u"user/memory.current=5000"_qs} << no_limit;
    // The first limit, 2^63 - 4096, is how version 1 writes that there is none. It leaves more
    // room than the parent's 3000 - 1000 = 2000, which is the answer. The line of the cpu
    // controller plays no part.
    QTest::newRow("v1") << QByteArray("5:cpu:/\n4:memory:/jobs/one\n")
        << QStringList{u"memory/jobs/one/memory.limit_in_bytes=9223372036854771712"_qs,
                       u"memory/jobs/one/memory.usage_in_bytes=100"_qs,
                       u"memory/jobs/memory.limit_in_bytes=3000"_qs,
                       u"memory/jobs/memory.usage_in_bytes=1000"_qs}
        << qint64(2000);
    // Nothing exists under the listed path, as in a container that sees its own cgroup mounted as
    // the root. The files at the root must be found all the same: 3000 - 2500 = 500.
    QTest::newRow("v1 in a container") << QByteArray("4:memory:/elsewhere/seen/from/outside\n")
        << QStringList{u"memory/memory.limit_in_bytes=3000"_qs,
                       u"memory/memory.usage_in_bytes=2500"_qs}
        << qint64(500);
    // Page cache the kernel drops at once is room too; the cache still in
    // use (active) is not.
    QTest::newRow("v2, inactive file cache is free") << QByteArray("0::/user/app\n")
        << QStringList{u"user/app/memory.max=1000"_qs, u"user/app/memory.current=990"_qs,
                       u"user/app/memory.stat=anon 90\nfile 900\nactive_file 300\n"
                       u"inactive_file 600\nslab 0"_qs}
        << qint64(610);
    // Each level gets its own cache added: 1000 - 100 + 50 = 950 below and 2000 - 1990 + 1500 =
    // 1510 above. Without the cache the parent would seem to have just 10 left and would wrongly
    // decide.
    QTest::newRow("v2, cache above too") << QByteArray("0::/user/app\n")
        << QStringList{u"user/app/memory.max=1000"_qs, u"user/app/memory.current=100"_qs,
                       u"user/app/memory.stat=inactive_file 50"_qs,
                       u"user/memory.max=2000"_qs, u"user/memory.current=1990"_qs,
                       u"user/memory.stat=inactive_file 1500"_qs}
        << qint64(950);
    // v1's own field leaves out the cgroups below; its total counts them,
    // as its usage does.
    QTest::newRow("v1, cache of the whole subtree is free") << QByteArray("4:memory:/jobs\n")
        << QStringList{u"memory/jobs/memory.limit_in_bytes=3000"_qs,
                       u"memory/jobs/memory.usage_in_bytes=2900"_qs,
                       u"memory/jobs/memory.stat=cache 2500\ninactive_file 10\n"
                       u"total_cache 2500\ntotal_active_file 500\ntotal_inactive_file 2000"_qs}
        << qint64(2100);
    // Knowing of no limit must mean unlimited room. Zero would have every text refused on a system
    // without cgroups.
    QTest::newRow("nothing to read") << QByteArray() << QStringList() << no_limit;
}

void TestTextLimits::a_cgroup_full_of_file_cache_has_room_data()
{
    QTest::addColumn<int>("version");
    // The kernel attaches the memory controller to one of the two versions at a time, so on a
    // given machine at least one of these rows is skipped.
    QTest::newRow("v1") << 1;
    QTest::newRow("v2") << 2;
}

void TestTextLimits::a_cgroup_full_of_file_cache_has_room()
{
    QFETCH(int, version);
    const CgroupHome home = cgroup_home(version);
    if (home.folder.isEmpty())
        QSKIP(qPrintable(home.why_not));
    // The process id keeps apart runs of this test that go on at the same time.
    const QString cgroup = QStringLiteral("%1/quindle-test-%2").arg(home.folder).arg(getpid());
    if (!QDir().mkdir(cgroup))
        QSKIP(qPrintable(u"cannot make a cgroup in "_qs + home.folder));
    // A cgroup's folder goes away with a plain rmdir despite the files shown in it, but not while
    // a process is in it. The guard runs when this function is left, also by a failed check, and
    // thus after in_child() has returned.
    const auto removed = qScopeGuard([&] { QDir().rmdir(cgroup); });

    // A child in a cgroup of 256 MiB writes half as much again, filling it
    // with cache as loads and saves do; that cache is room all the same.
    constexpr qint64 limit = qint64(256) << 20;
    const QString limit_file = cgroup + (version == 1 ? u"/memory.limit_in_bytes"_qs : u"/memory.max"_qs);
    QVERIFY2(write_small(limit_file, QByteArray::number(limit)), qPrintable(limit_file));
    // Lies in the temporary folder, so cleanup() removes its 384 MiB.
    const QString data = dir->filePath(u"cache.bin"_qs);
    // The child's verdict comes back as text, and an empty one means that all went well.
    const QString failure = in_child([&]() -> QString {
        // Joining has to come before the writing, because the kernel charges page cache to the
        // cgroup of the process that brings it in.
        if (!write_small(cgroup + u"/cgroup.procs"_qs, QByteArray::number(getpid())))
            return u"could not join the cgroup"_qs;
        if (const QString failed = write_through_cache(data, limit + limit / 2); !failed.isEmpty())
            return failed;
        // Read after joining, so that the list names the new cgroup and its limit is among those
        // looked at.
        const qint64 left = quindle::memory_left_in_cgroups(bytes_of(u"/proc/self/cgroup"_qs),
                                                            u"/sys/fs/cgroup"_qs);
        const qint64 available = quindle::available_memory();
        // The cache has filled the 256 MiB by now, so counting it as used would leave next to
        // nothing. Asking for half, 128 MiB, allows for the child's own memory and for cache the
        // kernel still holds as active. Both the cgroup figure and the overall one built for the
        // program's checks must see the room.
        if (left < limit / 2 || available < limit / 2)
            return QStringLiteral("%1 bytes left in the cgroup, %2 available, of %3")
                .arg(left)
                .arg(available)
                .arg(limit);
        return {};
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestTextLimits::room_left_in_cgroups()
{
    QFETCH(QByteArray, cgroup_list);
    QFETCH(QStringList, files);
    QFETCH(qint64, left);
    const QString root = dir->filePath(u"cgroup"_qs);
    for (const QString& file : files) {
        // "user/app/memory.max=1000" becomes the file user/app/memory.max under the root. The
        // content is everything after the first "=", and it gets a line break at its end, as the
        // kernel's files have.
        const QString path = root + u'/' + file.section(u'=', 0, 0);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        write_file(path, file.section(u'=', 1).toLatin1() + '\n');
    }
    QCOMPARE(quindle::memory_left_in_cgroups(cgroup_list, root), left);
}

void TestTextLimits::what_undo_keeps_data()
{
    QTest::addColumn<QList<qint64>>("kept");
    QTest::addColumn<qsizetype>("dropped");
    constexpr qint64 mib = 1 << 20;
    QTest::newRow("nothing") << QList<qint64>{} << qsizetype(0);
    QTest::newRow("eight small") << QList<qint64>(8, 1000) << qsizetype(0);
    QTest::newRow("nine small: the oldest goes") << QList<qint64>(9, 1000) << qsizetype(1);
    QTest::newRow("twelve small") << QList<qint64>(12, 1000) << qsizetype(4);
    QTest::newRow("512 MiB in all") << QList<qint64>{256 * mib, 256 * mib} << qsizetype(0);
    QTest::newRow("a byte more: the oldest goes")
        << QList<qint64>{256 * mib + 1, 256 * mib} << qsizetype(1);
    // The oldest go first, even the small ones before a big one.
    QTest::newRow("the oldest first") << QList<qint64>{mib, mib, 300 * mib, 300 * mib} << qsizetype(3);
    QTest::newRow("one alone too big") << QList<qint64>{mib, 513 * mib} << qsizetype(2);
    QTest::newRow("nine, and too big besides")
        << QList<qint64>{mib, mib, mib, 100 * mib, 100 * mib, 100 * mib, 100 * mib, 100 * mib, 100 * mib}
        << qsizetype(4);
}

// At most the last eight loads' texts, and at most 512 MiB in all.
void TestTextLimits::what_undo_keeps()
{
    QFETCH(QList<qint64>, kept);
    QFETCH(qsizetype, dropped);
    QCOMPARE(quindle::kept_documents_over_bounds(kept), dropped);
    // A document kept counts the whole buffer it holds, deleted text included.
    QVERIFY(quindle::kept_document_bytes(2000, 1) > quindle::kept_document_bytes(1000, 1));
    QVERIFY(quindle::kept_document_bytes(1000, 2) > quindle::kept_document_bytes(1000, 1));
}

void TestTextLimits::upload_refuses_what_does_not_fit_data()
{
    // A row gives either the content itself or, with a sparse_size above 0, an empty content and
    // the length the file is stretched to.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("sparse_size");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<QString>("refused_because");

    const QByteArray lines = lines_of_text(1 << 20);
    const QString short_memory = u"there is not enough free memory"_qs;
    // Reading takes four times the file (its buffer rounded up to 2 MiB);
    // holding it, more again.
    QTest::newRow("fits") << lines << qint64(0) << qint64(64 << 20) << QString();
    // Reading 1 MiB takes 2 MiB for the buffer and 2 MiB for the decoded text, so a budget of 2
    // MiB fails before the file is read.
    QTest::newRow("too big to read") << lines << qint64(0) << qint64(2 << 20) << short_memory;
    // 5 MiB covers the 4 MiB of reading, so the refusal has to come from the second check, made
    // for holding the text.
    QTest::newRow("read, but too big to hold") << lines << qint64(0) << qint64(5 << 20)
                                               << short_memory;
    // Lines too long for the editor go to the read-only view, which shows
    // lines of any length and lays out only the rows on screen.
    QTest::newRow("one line too long to lay out, read-only")
        << QByteArray(1 << 20, 'w') << qint64(0) << qint64(40 << 20) << QString();
    // One unit past the editor's line limit, with a budget so large that memory cannot be what
    // decides.
    QTest::newRow("one line too long to show, read-only")
        << QByteArray(quindle::editor_line_limit + 1, 'w') << qint64(0) << (qint64(1) << 50) << QString();
    // Sparse files: refused by their size, unread.
    QTest::newRow("2^31 bytes") << QByteArray() << (qint64(1) << 31) << qint64(1 << 30)
                                << short_memory;
    // A UTF-16 unit comes from at most three bytes of UTF-8, so 3 * 2^31 bytes hold at least 2^31
    // units whatever the text is. The size alone settles it, and the huge budget keeps the memory
    // check from answering first.
    QTest::newRow("more than a text area holds")
        << QByteArray() << 3 * (qint64(1) << 31) << (qint64(1) << 50)
        << u"the file is too big for a text area"_qs;
}

void TestTextLimits::upload_refuses_what_does_not_fit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, sparse_size);
    QFETCH(qint64, budget);
    QFETCH(QString, refused_because);

    const QString path = dir->filePath(u"big.txt"_qs);
    write_file(path, bytes);
    // Stretching the file takes up no disk space where sparse files are supported; elsewhere it
    // can fail, and the row is skipped.
    if (sparse_size > 0 && !QFile(path).resize(sparse_size))
        QSKIP("no sparse files here");
    // Entered by key strokes, as a user would, before the budget is set, so that the budget
    // applies to the upload alone.
    QTest::keyClicks(w->state.t1, typed);
    w->state.key_entry->setText(u"12"_qs);
    const quindle::ScopedMemoryBudget scoped_budget(w->state.memory, budget);

    StderrCapture capture;
    // Has to be set up before the click, since the dialog opens while the click is being handled
    // and would wait for an answer.
    const auto dialog = answer_next_file_dialog(path);
    QTest::mouseClick(w->button("btn1"), Qt::LeftButton);
    const QString printed = QString::fromUtf8(capture.finish());
    QVERIFY(dialog->seen);

    const quindle::NoticeBar* bar = quindle::notice_bar_of(w->screen.get());
    if (refused_because.isEmpty()) {
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
        // Compared through the input and not the editor, since two of the accepted rows end up in
        // the read-only view.
        QCOMPARE(w->state.input.text(), QString::fromUtf8(bytes));
        return;
    }
    // After a refusal both areas must hold what they held before: the typed text and the text the
    // output area has had since the window was built.
    QCOMPARE(area_text(w->state.t1), typed);
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);
    QVERIFY2(printed.startsWith(u"quindles-decoder: upload failed: \""_qs + path + u"\": "_qs),
             qPrintable(printed));
    // Scripts and logs get exactly one line for one failure.
    QCOMPARE(printed.count(u'\n'), 1);
    QVERIFY(bar && bar->isVisible());
    QVERIFY2(bar->text().startsWith(u"Could not load big.txt: "_qs), qPrintable(bar->text()));
    QVERIFY2(bar->text().contains(refused_because), qPrintable(bar->text()));
    // What the user has typed must not be repeated in a message.
    QVERIFY(!bar->text().contains(typed));
}

void TestTextLimits::a_load_short_of_memory_takes_what_undo_keeps_data()
{
    // What the budget lacks for the last load, beyond holding it: none, the
    // half of what the older kept texts hold, more than all of it.
    QTest::addColumn<double>("lacking");
    QTest::addColumn<int>("kept_after");
    QTest::newRow("room enough: all kept") << -0.1 << 3;
    QTest::newRow("room once the older kept texts go") << 0.5 << 1;
    QTest::newRow("no room even then: refused") << 1.1 << 2;
}

// Typed text, then two texts loaded over it, then a third: the memory the
// texts kept for Undo hold is counted for it, the oldest given up first,
// never the text it replaces.
void TestTextLimits::a_load_short_of_memory_takes_what_undo_keeps()
{
    QFETCH(double, lacking);
    QFETCH(int, kept_after);
    quindle::InputEditor* editor = w->state.t1;
    QTest::keyClicks(editor, typed);
    QStringList texts{typed};
    for (const char* name : {"first.txt", "second.txt"}) {
        const QString path = dir->filePath(QLatin1String(name));
        const QByteArray bytes = QByteArray(name) + '\n' + lines_of_text(2 << 20);
        write_file(path, bytes);
        quindle::load_into_input(w->state, path);
        texts << QString::fromLatin1(bytes);
    }
    QCOMPARE(area_text(editor), texts.last());
    // Just under a power of two, so that reading it needs less than holding it.
    const QByteArray last = lines_of_text((4 << 20) - 1024);
    const QString path = dir->filePath(u"last.txt"_qs);
    write_file(path, last);
    const qint64 needed = quindle::editor_bytes(quindle::shape_of(QString::fromLatin1(last)));
    const qint64 older = editor->kept_bytes();
    QVERIFY(older > 4 << 20);
    const quindle::ScopedMemoryBudget scoped_budget(w->state.memory, needed - qint64(lacking * double(older)));

    StderrCapture capture;
    const auto dialog = answer_next_file_dialog(path);
    QTest::mouseClick(w->button("btn1"), Qt::LeftButton);
    const QString printed = QString::fromUtf8(capture.finish());
    QVERIFY(dialog->seen);
    if (lacking <= 1.0) {
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
        texts << QString::fromLatin1(last);
    } else {
        QVERIFY2(printed.contains(u"not enough memory"_qs), qPrintable(printed));
    }
    QCOMPARE(area_text(editor), texts.last());
    QCOMPARE(editor->kept_for_undo(), kept_after);
    editor->setFocus();
    for (int step = 1; step <= kept_after; ++step) {
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(area_text(editor), texts[texts.size() - 1 - step]);
    }
    // Where the typed text went, Undo goes no further.
    if (kept_after < texts.size() - 1) {
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(area_text(editor), texts[texts.size() - 1 - kept_after]);
    }
}

void TestTextLimits::encode_refuses_when_memory_is_short()
{
    // A text that the input area holds at ease, but the output cannot.
    const QString text = QString::fromLatin1(lines_of_text(1 << 20));
    quindle::set_area_text(w->state.t1, text);
    w->state.key_entry->setText(u"31415"_qs);
    // Done without a budget, so that there is an earlier output which the refused command could
    // damage.
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    const QString first_output = area_text(w->state.t2);
    QCOMPARE(first_output.size(), text.size());

    // With the input now four characters longer, a command that went through after all would leave
    // an output of another size.
    QTest::keyClicks(w->state.t1, u"more"_qs);
    // The output would have over 2^20 units, at two bytes each more than 2 MiB, so 1 MiB cannot
    // hold it.
    const quindle::ScopedMemoryBudget scoped_budget(w->state.memory, 1 << 20);
    StderrCapture capture;
    QTest::mouseClick(w->button("btn3"), Qt::LeftButton);
    const QString printed = QString::fromUtf8(capture.finish());

    QCOMPARE(area_text(w->state.t2), first_output);
    QVERIFY2(printed.startsWith(u"quindles-decoder: decode failed: not enough memory: "_qs),
             qPrintable(printed));
    const quindle::NoticeBar* bar = quindle::notice_bar_of(w->screen.get());
    QVERIFY(bar && bar->isVisible());
    QVERIFY2(bar->text().startsWith(u"Decode did nothing: there is not enough free memory"_qs),
             qPrintable(bar->text()));
}

void TestTextLimits::decode_lets_go_of_the_old_output_first_data()
{
    QTest::addColumn<bool>("output_held_elsewhere");
    QTest::newRow("the old output goes first") << false;
    // What is held elsewhere too gives nothing back when the view lets go.
    QTest::newRow("the old output held elsewhere too") << true;
}

// The budget is a byte short of the input's copy and the result both beside
// the old output: enough only when the old output goes before the result is
// made.
void TestTextLimits::decode_lets_go_of_the_old_output_first()
{
    QFETCH(bool, output_held_elsewhere);
    const QString text = QString::fromLatin1(lines_of_text(1 << 20));
    quindle::set_area_text(w->state.t1, text);
    QCOMPARE(w->state.input.text_bytes(), 2 * qint64(text.size()));
    w->state.key_entry->setText(u"31415"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QCOMPARE(w->state.t2->text().size(), text.size());
    QString kept;
    if (output_held_elsewhere)
        kept = area_text(w->state.t2);

    const quindle::ScopedMemoryBudget scoped_budget(w->state.memory, 4 * qint64(text.size()) - 1);
    StderrCapture capture;
    QTest::mouseClick(w->button("btn3"), Qt::LeftButton);
    const QString printed = QString::fromUtf8(capture.finish());

    const quindle::NoticeBar* bar = quindle::notice_bar_of(w->screen.get());
    if (!output_held_elsewhere) {
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
        QCOMPARE(area_text(w->state.t2), cipher::shift_by_key(text, {3, 1, 4, 1, 5}, cipher::Direction::Backward));
        return;
    }
    QCOMPARE(area_text(w->state.t2), kept);
    QVERIFY2(printed.startsWith(u"quindles-decoder: decode failed: not enough memory: "_qs),
             qPrintable(printed));
    QVERIFY(bar && bar->isVisible());
    QVERIFY2(bar->text().startsWith(u"Decode did nothing: there is not enough free memory"_qs),
             qPrintable(bar->text()));
}

// Measured for real: the peak of resident memory while Decode runs, over
// what the process held before, stays well under a copy of the text.
void TestTextLimits::decode_holds_no_third_copy()
{
    if (under_address_sanitizer)
        QSKIP("AddressSanitizer keeps freed memory back for a while");
#ifndef __GLIBC__
    QSKIP("needs glibc's malloc_trim");
#else
    // Too big to edit: the read-only view holds the input and hands it out
    // without a copy.
    const QString text = QString::fromLatin1(lines_of_text(12 << 20));
    w->state.input.set_text(text, quindle::shape_of(text));
    QVERIFY(w->state.input.is_read_only());
    w->state.key_entry->setText(u"31415"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QCOMPARE(w->state.t2->text().size(), text.size());
    QCoreApplication::processEvents();

    // Free memory the allocator still holds would hide a new copy.
    malloc_trim(0);
    QFile peak_reset(u"/proc/self/clear_refs"_qs);
    if (!peak_reset.open(QIODevice::WriteOnly) || peak_reset.write("5") != 1 || !peak_reset.flush())
        QSKIP("the peak of resident memory cannot be reset here");
    peak_reset.close();
    const qint64 before = quindle::process_status_bytes("VmRSS").value_or(-1);
    QTest::mouseClick(w->button("btn3"), Qt::LeftButton);
    const qint64 peak = quindle::process_status_bytes("VmHWM").value_or(-1);
    QVERIFY(before > 0 && peak > 0);

    QCOMPARE(w->state.t2->text(), cipher::shift_by_key(text, {3, 1, 4, 1, 5}, cipher::Direction::Backward));
    const qint64 copy = 2 * qint64(text.size());
    QVERIFY2(peak - before < copy / 2, qPrintable(QStringLiteral("%1 MiB more at the peak, a copy is %2 MiB")
                                                     .arg((peak - before) >> 20).arg(copy >> 20)));
#endif
}

void TestTextLimits::a_step_counts_every_kind_of_line_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<qsizetype>("pieces");
    QTest::addColumn<bool>("read_only");
    QTest::addColumn<qint64>("short_budget");
    // Every line the output view gets costs it 24 bytes for its row, far
    // more than the line's three units: a step refused on that budget
    // would go through if the line ends it holds were not counted.
    for (const auto& [name, line_end] : {std::pair{"CR", u"\r"_qs}, {"U+2029", u"\u2029"_qs},
                                         {"U+FDD1", u"\uFDD1"_qs}}) {
        QTest::addRow("%s, in the editor", name) << u"ab"_qs + line_end << qsizetype(100000) << false
                                                 << qint64(3 << 20);
    }
    for (const auto& [name, line_end] : {std::pair{"CR", u"\r"_qs}, {"U+2028", u"\u2028"_qs},
                                         {"U+2029", u"\u2029"_qs}, {"U+FDD0", u"\uFDD0"_qs}}) {
        QTest::addRow("%s, read-only", name) << u"ab"_qs + line_end << qsizetype(200000) << true
                                             << qint64(6 << 20);
    }
}

// Encode is refused, and Decode then goes through, on a text whose lines
// end in the rarer breaks, whether its shape is found by a scan (the
// editor) or known from when it came (the read-only view).
void TestTextLimits::a_step_counts_every_kind_of_line()
{
    QFETCH(QString, piece);
    QFETCH(qsizetype, pieces);
    QFETCH(bool, read_only);
    QFETCH(qint64, short_budget);
    const QString text = piece.repeated(pieces);
    // As a paste puts it in (a load makes every line end LF).
    if (read_only)
        w->state.input.set_text(text, quindle::shape_of(text));
    else
        quindle::set_area_text(w->state.t1, text);
    QCOMPARE(w->state.input.is_read_only(), read_only);
    QCOMPARE(w->state.input.text(), text);
    w->state.key_entry->setText(u"31415"_qs);
    {
        const quindle::ScopedMemoryBudget scoped_budget(w->state.memory, short_budget);
        StderrCapture capture;
        QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
        const QString printed = QString::fromUtf8(capture.finish());
        QCOMPARE(area_text(w->state.t2), u"output here"_qs);
        QVERIFY2(printed.startsWith(u"quindles-decoder: encode failed: not enough memory: "_qs),
                 qPrintable(printed));
        const quindle::NoticeBar* bar = quindle::notice_bar_of(w->screen.get());
        QVERIFY(bar && bar->isVisible());
        QVERIFY2(bar->text().startsWith(u"Encode did nothing: there is not enough free memory"_qs),
                 qPrintable(bar->text()));
    }
    const quindle::ScopedMemoryBudget scoped_budget(w->state.memory, 4 * short_budget);
    StderrCapture capture;
    QTest::mouseClick(w->button("btn3"), Qt::LeftButton);
    const QString printed = QString::fromUtf8(capture.finish());
    QVERIFY2(printed.isEmpty(), qPrintable(printed));
    QCOMPARE(area_text(w->state.t2), cipher::shift_by_key(text, {3, 1, 4, 1, 5}, cipher::Direction::Backward));
}

// A save needs the area's text, and the bytes only a piece at a time: a
// budget below the text is refused, one far below a copy in bytes saves.
void TestTextLimits::saving_asks_memory_for_the_text_and_a_piece_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("lines_bytes");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<bool>("saved");
    QTest::newRow("input, budget below its copy") << u"save_input"_qs << (1 << 20) << qint64(1 << 20) << false;
    QTest::newRow("output, budget below a copy in bytes")
        << u"save_output"_qs << (8 << 20) << qint64(4 << 20) << true;
}

void TestTextLimits::saving_asks_memory_for_the_text_and_a_piece()
{
    QFETCH(QString, area);
    QFETCH(int, lines_bytes);
    QFETCH(qint64, budget);
    QFETCH(bool, saved);
    const QString path = dir->filePath(u"kept.txt"_qs);
    write_file(path, "the old file\n");
    const QByteArray text = lines_of_text(lines_bytes);
    if (area == u"save_input")
        quindle::set_area_text(w->state.t1, QString::fromLatin1(text));
    else
        quindle::set_area_text(w->state.t2, QString::fromLatin1(text));
    QTest::mouseClick(w->button("btn4"), Qt::LeftButton);
    const QPointer<QDialog> dialog = w->screen->findChild<QDialog*>(u"save_dialog"_qs);
    QVERIFY(dialog);
    QTest::mouseClick(dialog->findChild<QRadioButton*>(area), Qt::LeftButton);

    const quindle::ScopedMemoryBudget scoped_budget(w->state.memory, budget);
    StderrCapture capture;
    const auto file_dialog = answer_next_file_dialog(path, true);
    const auto saved_box = close_next_message_box();
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"bt1"_qs), Qt::LeftButton);
    const QString printed = QString::fromUtf8(capture.finish());

    QVERIFY(file_dialog->seen);
    QCOMPARE(saved_box->seen, saved);
    if (saved) {
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
        QVERIFY(bytes_of(path) == text);
        return;
    }
    QCOMPARE(bytes_of(path), QByteArray("the old file\n"));
    QVERIFY2(printed.startsWith(u"quindles-decoder: save failed: \""_qs + path + u"\": not enough memory"_qs),
             qPrintable(printed));
    const quindle::NoticeBar* bar = quindle::notice_bar_of(dialog);
    QVERIFY(bar && bar->isVisible());
    QVERIFY2(bar->text().startsWith(u"Could not save kept.txt: "_qs), qPrintable(bar->text()));
    QVERIFY(dialog && dialog->isVisible());
    dialog->close();
}

void TestTextLimits::a_small_address_space_refuses_cleanly_data()
{
    QTest::addColumn<qint64>("file_mib");
    QTest::addColumn<qint64>("limit_mib");
    QTest::addColumn<bool>("loads");
    // The window alone takes about 80 MiB of address space.
    QTest::newRow("loads") << qint64(4) << qint64(400) << true;
    // Of 200 MiB, about 80 go to the window and 64 to the reserve, which leaves some 56. Reading
    // takes about 32, a buffer of 16 and a text of 16, and passes; holding the text in the editor
    // as well does not.
    QTest::newRow("refused after reading") << qint64(8) << qint64(200) << false;
    // Too big to edit: the read-only view needs little beside the text.
    QTest::newRow("loads read-only") << qint64(40) << qint64(400) << true;
    // The buffer of 256 MiB and the decoded text of 400 MiB exceed the limit by themselves, so the
    // file's size is enough to refuse it.
    QTest::newRow("refused unread") << qint64(200) << qint64(400) << false;
}

void TestTextLimits::a_small_address_space_refuses_cleanly()
{
    QFETCH(qint64, file_mib);
    QFETCH(qint64, limit_mib);
    QFETCH(bool, loads);
    if (under_address_sanitizer)
        QSKIP("an address-space limit breaks AddressSanitizer");

    const QString path = dir->filePath(u"big.txt"_qs);
    write_file(path, lines_of_text(file_mib << 20));
    // Without trust the child goes by the memory it really finds, so this tests the measuring as
    // well as the refusing.
    const ChildRun run = upload_in_child(limit_mib, path, false);

    QCOMPARE(run.status, QProcess::NormalExit);
    // A refusal is an ordinary outcome, so the child must exit with 0 in either case; a crash or
    // an early end fails here.
    QVERIFY2(run.exit_code == 0, qPrintable(run.printed));
    if (loads) {
        QCOMPARE(run.input_area, QString::number(file_mib << 20));
    } else {
        QCOMPARE(run.input_area, u"typed"_qs);
        QVERIFY2(run.printed.contains(u"quindles-decoder: upload failed: \""_qs + path
                                      + u"\": not enough memory: "_qs),
                 qPrintable(run.printed));
    }
}

void TestTextLimits::a_read_is_counted_as_it_allocates_data()
{
    QTest::addColumn<qint64>("file_bytes");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("loads");
    // Reading gets a buffer rounded up to a power of two; with its header,
    // a file of 2^27 - 16 bytes or more takes 256 MiB to read. The decoded
    // text takes two bytes a byte of the file.
    constexpr qint64 mib = qint64(1) << 20;
    // One byte below the step: 128 MiB of buffer and nearly 256 MiB of text make 384 MiB, within
    // the 400.
    QTest::newRow("a buffer of 128 MiB") << (qint64(1) << 27) - 17 << 400 * mib << true;
    // One byte more doubles the buffer: 256 + 256 = 512 MiB, over the 400. A check that counted
    // the file's size instead of the real buffer would let it through.
    QTest::newRow("a buffer of 256 MiB") << (qint64(1) << 27) - 16 << 400 * mib << false;
    // The same 512 MiB fit into 530, which shows that the refusal above is not overcautious.
    QTest::newRow("a buffer of 256 MiB, room for it") << (qint64(1) << 27) - 16 << 530 * mib << true;
}

void TestTextLimits::a_read_is_counted_as_it_allocates()
{
    QFETCH(qint64, file_bytes);
    QFETCH(qint64, room);
    QFETCH(bool, loads);
    if (under_address_sanitizer)
        QSKIP("an address-space limit breaks AddressSanitizer");

    const QString path = dir->filePath(u"big.txt"_qs);
    write_file(path, lines_of_text(file_bytes));
    // The child has `room` and the reserve the program keeps back (64 MiB),
    // no more: a read that takes more than the check counted fails in it
    // with bad_alloc instead of being refused.
    const QString answer = in_child([&]() -> QString {
        // Has to equal the reserve the program keeps. With a smaller figure here a file that
        // should load would be refused, with a larger one a miscounted read could still succeed
        // unnoticed.
        constexpr qint64 reserve = qint64(64) << 20;
        // The limit covers what is already mapped, so the present size is measured in the child
        // just before and the room is added to it. Just the soft limit is lowered.
        const rlimit limit{rlim_t(vm_size() + reserve + room), RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            return u"could not limit the address space"_qs;
        const quindle::RefusalWords refusal{u"\"big.txt\""_qs, u"big.txt was not loaded"_qs, {}};
        try {
            // The callback gets the file's size and throws to refuse it. The budget is a default
            // one, not set by a test, so it goes by the limit just put in place.
            const QString text = quindle::read_text_file(
                path, [&](qint64 size) { quindle::check_file_size(quindle::MemoryBudget(), size, refusal); });
            return text.size() == file_bytes ? u"loaded"_qs : u"loaded the wrong size"_qs;
        } catch (const quindle::Failure& failure) {
            // Catches refusals alone: a bad_alloc is not turned into an answer here, so it cannot
            // be mistaken for one of the two expected results.
            return u"refused: "_qs + QString::fromUtf8(failure.what());
        }
    });
    if (loads)
        QCOMPARE(answer, u"loaded"_qs);
    else
        QVERIFY2(answer.startsWith(u"refused: \"big.txt\": not enough memory: "_qs), qPrintable(answer));
}

void TestTextLimits::running_out_anyway_ends_with_a_clear_line()
{
    if (under_address_sanitizer)
        QSKIP("an address-space limit breaks AddressSanitizer");
    // Believing it has memory enough, the child runs out at some step of
    // the upload, the step depending on the limit. Whatever the step, the
    // input area is never left emptied, and an end is always explained.
    const QString path = dir->filePath(u"big.txt"_qs);
    write_file(path, lines_of_text(30 << 20));
    // The limits are spread so that memory gives out at different steps. Which step it is may
    // differ between machines, so the checks accept any of the outcomes allowed.
    for (const qint64 limit_mib : {180, 220, 260, 300}) {
        const ChildRun run = upload_in_child(limit_mib, path, true);
        const QString row = QStringLiteral("limit %1 MiB: %2").arg(limit_mib).arg(run.printed);
        // A child that ended normally must have all or nothing: the typed text, or the full
        // 31457280 characters. An empty or partly filled area fails.
        if (run.status == QProcess::NormalExit && run.exit_code == 0) {
            QVERIFY2(run.input_area == u"typed"_qs || run.input_area == QString::number(30 << 20),
                     qPrintable(row + u"input area: "_qs + run.input_area));
            continue;
        }
        // Any other end must have left one of the two explanations on standard error; a child that
        // timed out has neither and fails.
        QVERIFY2(run.printed.contains(u"quindles-decoder: out of memory while "_qs)
                     || run.printed.contains(u"quindles-decoder: crashed while filling the input "
                                             u"area, most likely for lack of memory"_qs),
                 qPrintable(row));
    }
}

void TestTextLimits::counts_in_words_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("rounded");
    QTest::newRow("none") << qint64(0) << u"0"_qs << u"0"_qs;
    QTest::newRow("thousands") << qint64(16384) << u"16.384"_qs << u"16.384"_qs;
    QTest::newRow("just under a million") << qint64(999999) << u"999.999"_qs << u"999.999"_qs;
    QTest::newRow("a million") << qint64(1000000) << u"1.000.000"_qs << u"1,0 million"_qs;
    QTest::newRow("rounded up") << qint64(1260000) << u"1.260.000"_qs << u"1,3 million"_qs;
    QTest::newRow("the editor's limit") << qint64(60000000) << u"60.000.000"_qs << u"60,0 million"_qs;
}

void TestTextLimits::counts_in_words()
{
    QFETCH(qint64, count);
    QFETCH(QString, exact);
    QFETCH(QString, rounded);
    // Digits grouped as the default locale, which the catalogues set, groups
    // them; the word is the source's, no catalogue being loaded.
    const QLocale before;
    // Restores the default locale even if a check below returns early; otherwise German would stay
    // in force for the tests that follow.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    // German swaps the two marks, writing 1.000.000 and 1,3, so a count formatted by the default
    // locale would be caught.
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(quindle::exact_count(count), exact);
    QCOMPARE(quindle::rounded_count(count), rounded);
}

// The rule is Qt's, not the program's: every character of the Basic
// Multilingual Plane, put into a document, comes back as a paragraph break
// exactly where the rule says it does.
void TestTextLimits::the_document_breaks_paragraphs_where_the_rule_says()
{
    QString text;
    // The counter is wider than 16 bits, because a char16_t would wrap from 0xFFFF to 0 and the
    // loop would not end. Going upwards also puts the line feed before the carriage return, so no
    // CR LF pair arises that could be taken as one break.
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        // Surrogates are halves of characters and mean nothing alone.
        if (!QChar::isSurrogate(c))
            text += QChar(char16_t(c));
    }
    QTextDocument document;
    document.setPlainText(text);
    // The raw text keeps U+2029 at each paragraph break, where toPlainText() would give a line
    // feed and also change some other characters.
    const QString raw = document.toRawText();
    // Every character must come back as one character, or the comparison by position below would
    // pair up the wrong ones.
    QCOMPARE(raw.size(), text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        QVERIFY2(quindle::line_breaks::ends_document_paragraph(c) == (raw[i] == QChar::ParagraphSeparator),
                 qPrintable(QString::number(c, 16)));
        // A line feed reads back from the document as itself, while every other paragraph break,
        // U+2029 included, comes back as a line feed. So the line feed is the one break that does
        // not count as altered.
        QCOMPARE(quindle::line_breaks::document_alters(c), c != u'\n' && raw[i] == QChar::ParagraphSeparator);
    }
}

// Takes the place of QTEST_MAIN, because the child's role must be recognised before an application
// object exists: run_child() makes its own, and there may be just one. A flag without a path after
// it is left to QtTest.
int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], child_flag) == 0)
        return run_child(argc, argv);
    QApplication app(argc, argv);
    TestTextLimits test;
    // The result is the number of failed tests, so 0 tells the test runner that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_text_limits.moc"
