// Generate a key, Upload a text file and save, driven through the real
// buttons, dialogs and files.
#include "child_process.h"
#include "file_size_limit.h"
#include "gui_helpers.h"

#include "area_text.h"
#include "failure.h"
#include "big_input_widget.h"
#include "input_area.h"
#include "notice_bar.h"
#include "run_command.h"
#include "save_dialog.h"
#include "start_files.h"
#include "start_up.h"
#include "text_limits.h"
#include "text_view.h"
#include "upload_command.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using quindle::area_text;
using quindle::set_area_text;

namespace {

// QUINDLE_FIXTURES has to be a quoted string set by the build, since QStringLiteral takes a
// literal. Tests copy fixtures out of this folder into their own temporary one and work on the
// copies.
const QString fixtures = QStringLiteral(QUINDLE_FIXTURES);

// An unreadable file gives a marker text, so a comparison that expects no bytes cannot pass by
// mistake when the file is missing or locked.
QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hidden entries are asked for so that a temporary file left behind by a save shows up in the
// list. QDir::System is not asked for, so pipes and broken links are not listed.
QStringList entries_of(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// rows for the slot of the same name without that ending, so the two names must be changed
// together. Each row gets a new window and a new empty folder from init, and nothing typed or
// saved in one row reaches the next.
class TestCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void generate_a_key_data();
    void generate_a_key();
    void upload_loads_the_file_data();
    void upload_loads_the_file();
    void cancelled_upload_changes_nothing();
    void use_as_input_moves_the_output_into_the_input_data();
    void use_as_input_moves_the_output_into_the_input();
    void files_named_at_start_load_as_upload_loads_them_data();
    void files_named_at_start_load_as_upload_loads_them();
    void failed_upload_keeps_the_typed_text_data();
    void failed_upload_keeps_the_typed_text();
    void hostile_files_on_load_data();
    void hostile_files_on_load();
    void hostile_files_on_drop_data();
    void hostile_files_on_drop();
    void save_writes_the_chosen_area_data();
    void save_writes_the_chosen_area();
    void save_choice_is_shared_by_every_dialog();
    void cancelled_save_keeps_the_dialog();
    void name_without_suffix_gets_txt_and_replacing_asks();
    void failed_save_keeps_the_old_file_and_the_dialog();
    void failed_saves_are_told_in_the_dialog_data();
    void failed_saves_are_told_in_the_dialog();
    void a_file_size_limit_fails_the_save_and_the_program_goes_on_data();
    void a_file_size_limit_fails_the_save_and_the_program_goes_on();
    void the_main_road();
    void save_dialogs_go_with_the_main_window();
    void file_dialogs_open_where_the_files_are_data();
    void file_dialogs_open_where_the_files_are();

private:
    QDialog* open_save_dialog();
    QString make_hostile_file(const QString& kind, const QByteArray& bytes);
    void click_save(QDialog* dialog, const QString& file_name, bool confirm_replace = false);

    // Held by pointer so that a test can destroy the window midway, as
    // save_dialogs_go_with_the_main_window does. It is rebuilt by init.
    std::unique_ptr<TestWindow> w;
    std::unique_ptr<QTemporaryDir> dir;
};

// Qt Test calls this before every row, not once per test function. If the check on the folder
// fails, the row's test body is not run.
void TestCommands::init()
{
    w = std::make_unique<TestWindow>();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestCommands::cleanup()
{
    // The window goes before the folder, so nothing the window owns outlives the files it worked
    // on. A test that has already reset the window does no harm here, as resetting an empty
    // pointer does nothing.
    w.reset();
    dir.reset();
}

// Save dialogs all carry the same object name and several may be open at once, so the new one is
// found by comparing the list before the click with the list after it. Returns null when the click
// opened none. The dialog belongs to the window's object tree, so callers must not delete it.
QDialog* TestCommands::open_save_dialog()
{
    const auto before = w->screen->findChildren<QDialog*>(u"save_dialog"_qs);
    QTest::mouseClick(w->button("btn4"), Qt::LeftButton);
    const auto after = w->screen->findChildren<QDialog*>(u"save_dialog"_qs);
    for (QDialog* dialog : after) {
        if (!before.contains(dialog))
            return dialog;
    }
    return nullptr;
}

// Presses the save dialog's own button and answers the file dialog that follows; an empty name
// cancels it. The checks in here leave only this helper when they fail: the test is marked as
// failed, but its body goes on after the call.
void TestCommands::click_save(QDialog* dialog, const QString& file_name, bool confirm_replace)
{
    // The answer must be arranged before the click, because the file dialog comes up while the
    // click is still being handled.
    const auto file_dialog = answer_next_file_dialog(file_name, confirm_replace);
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"bt1"_qs), Qt::LeftButton);
    QVERIFY(file_dialog->seen);
    QCOMPARE(file_dialog->title, u"Save file"_qs);
    QCOMPARE(file_dialog->name_filters, (QStringList{u"Text files (*.txt)"_qs, u"All files (*)"_qs}));
    QCOMPARE(file_dialog->default_suffix, u"txt"_qs);
    QVERIFY(file_dialog->confirms_overwrite);
}

// The length is the number of digits a press must give in that mode: 1 for single, 5 for multi.
void TestCommands::generate_a_key_data()
{
    QTest::addColumn<QString>("mode_button");
    QTest::addColumn<int>("length");
    QTest::newRow("single") << u"mode_single"_qs << 1;
    QTest::newRow("multi") << u"mode_multi"_qs << 5;
}

void TestCommands::generate_a_key()
{
    QFETCH(QString, mode_button);
    QFETCH(int, length);

    // The key field starts with text that is no key at all, which shows that a press replaces what
    // was typed and does not add to it.
    QTest::keyClicks(w->state.key_entry, u"no digits, typed by hand"_qs);
    QTest::mouseClick(w->screen->findChild<QRadioButton*>(mode_button), Qt::LeftButton);
    // The digits are random, so one press proves little. Fifty presses give 50 digits in single
    // mode and 250 in multi mode, each checked to lie between 1 and 9, so a zero would very likely
    // show.
    for (int press = 0; press < 50; ++press) {
        QTest::mouseClick(w->button("btn"), Qt::LeftButton);
        const QString key = w->state.key_entry->text();
        QCOMPARE(key.size(), length);
        for (QChar digit : key)
            QVERIFY2(digit >= u'1' && digit <= u'9', qPrintable(key));
    }

    // Switching the mode changes nothing until the next press.
    const QString key = w->state.key_entry->text();
    // The mode the row did not start with. After one more press the length must change from 1 to
    // 5, or from 5 to 1.
    const QString other = length == 1 ? u"mode_multi"_qs : u"mode_single"_qs;
    QTest::mouseClick(w->screen->findChild<QRadioButton*>(other), Qt::LeftButton);
    QCOMPARE(w->state.key_entry->text(), key);
    QTest::mouseClick(w->button("btn"), Qt::LeftButton);
    QCOMPARE(w->state.key_entry->text().size(), length == 1 ? 5 : 1);
}

// The three line-ending fixtures share one expected text, with LF alone between the lines. The
// byte-order mark is expected to stay as the first character of the input and not to be dropped.
void TestCommands::upload_loads_the_file_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("text");
    const QString lines = u"First line\nSecond line with é and 中\n\nLast line"_qs;
    QTest::newRow("LF") << u"lines_lf.txt"_qs << lines;
    QTest::newRow("CR LF") << u"lines_crlf.txt"_qs << lines;
    QTest::newRow("lone CR") << u"lines_cr.txt"_qs << lines;
    QTest::newRow("byte-order mark") << u"with_bom.txt"_qs << QString(QChar(0xFEFF)) + u"Hello\n"_qs;
    QTest::newRow("empty") << u"empty.txt"_qs << QString();
}

void TestCommands::upload_loads_the_file()
{
    QFETCH(QString, fixture);
    QFETCH(QString, text);

    const QString path = dir->filePath(fixture);
    // The empty file is made on the spot: opening for writing creates it with no bytes. The other
    // rows copy a fixture.
    if (fixture == u"empty.txt")
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    else
        QVERIFY(QFile::copy(fixtures + u'/' + fixture, path));
    // The key and the output area are given known contents because an upload must leave both
    // alone; the typed text in the input area is what it must replace.
    w->state.key_entry->setText(u"42"_qs);
    QTest::keyClicks(w->state.t1, u"typed before"_qs);

    const auto dialog = answer_next_file_dialog(path);
    QTest::mouseClick(w->button("btn1"), Qt::LeftButton);
    QVERIFY(dialog->seen);
    QCOMPARE(dialog->title, u"Select file"_qs);
    QCOMPARE(dialog->name_filters, (QStringList{u"Text files (*.txt)"_qs, u"All files (*)"_qs}));

    QCOMPARE(area_text(w->state.t1), text);
    // This is the text the output area holds from the start, before anything is encoded or
    // decoded.
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);
    QCOMPARE(w->state.key_entry->text(), u"42"_qs);
}

// An empty answer stands for pressing Cancel in the file dialog.
void TestCommands::cancelled_upload_changes_nothing()
{
    QTest::keyClicks(w->state.t1, u"keep me"_qs);
    const auto dialog = answer_next_file_dialog(QString());
    QTest::mouseClick(w->button("btn1"), Qt::LeftButton);
    QVERIFY(dialog->seen);
    QCOMPARE(area_text(w->state.t1), u"keep me"_qs);
}

// The repeated line is 24 UTF-16 units long, counting the emoji as two. Dividing by 22 and adding
// one therefore gives a text of more than editable_size units, whatever the remainder.
void TestCommands::use_as_input_moves_the_output_into_the_input_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("a short text") << u"Meet me by the old mill,\nat nine."_qs;
    // Just over what the editor edits quickly: it goes to the read-only view.
    QTest::newRow("a text too big to edit")
        << u"Attack at dawn, \u00e9t\u00e9 \U0001F600.\n"_qs.repeated(quindle::editable_size / 22 + 1);
}

// From the output area's own context menu, where the entry shows its
// shortcut; one Undo brings back what the input held.
void TestCommands::use_as_input_moves_the_output_into_the_input()
{
    QFETCH(QString, plain);
    set_area_text(w->state.t1, plain);
    w->state.key_entry->setText(u"3"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    const QString output = area_text(w->state.t2);
    // If encoding left the text as it was, the later comparisons could not tell a moved output
    // from an untouched input.
    QVERIFY(output != plain);

    // The menu is asked for on the viewport, the inner widget of a scroll area that receives the
    // mouse and context menu events.
    const SeenMenu menu = choose_in_context_menu(w->state.t2->viewport(), u"Use as input"_qs);
    QVERIFY(menu.closed);
    QVERIFY2(menu.chosen, qPrintable(menu.entries.join(u", "_qs)));
    QVERIFY(menu.chosen->isShortcutVisibleInContextMenu());
    const QString shown_shortcut = menu.chosen->shortcut().toString(QKeySequence::NativeText);
    QCOMPARE(shown_shortcut, u"Ctrl+I"_qs);

    // Worked out from the output and not from the plain text, as the output is what lands in the
    // input area and decides how it is held.
    const bool big = quindle::too_big_to_edit(quindle::shape_of(output));
    // Polled, so the test does not depend on the input area having changed over by the time the
    // menu closes. The text is then read from whichever widget holds it: the big view when
    // read-only, the editor otherwise.
    QTRY_COMPARE(w->state.input.is_read_only(), big);
    QCOMPARE(big ? w->state.input.big_view()->view()->text() : area_text(w->state.t1), output);
    QCOMPARE(area_text(w->state.t2), output);
    // Undo has two ways in. The big view offers an action for it, while the editor takes Ctrl+Z
    // itself. Either way the input must end up editable again, with the first text in it.
    if (big)
        w->state.input.big_view()->undo_action()->trigger();
    else
        QTest::keyClick(w->state.t1, Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY(!w->state.input.is_read_only());
    QCOMPARE(area_text(w->state.t1), plain);
}

// The rows that fail expect the text typed before to stay in the input. An empty notice means that
// none may be shown.
void TestCommands::files_named_at_start_load_as_upload_loads_them_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("notice");
    QTest::newRow("one file, by a name relative to where the user started")
        << QStringList{u"letter.secret"_qs} << u"Zebra\n"_qs << QString();
    // other.txt and third.txt are not created by the test, so the expected notice must not depend
    // on the extra files being there.
    QTest::newRow("several files: the first, and the notice tells of the rest")
        << QStringList{u"letter.secret"_qs, u"other.txt"_qs, u"third.txt"_qs} << u"Zebra\n"_qs
        << u"Loaded letter.secret. The other files named with it were left: the input area holds "_qs
           u"one text at a time."_qs;
    QTest::newRow("a missing file, told as Upload tells it")
        << QStringList{u"gone.txt"_qs} << u"typed before"_qs
        << u"Could not load gone.txt: there is no such file. Choose another file."_qs;
    QTest::newRow("a file that is not UTF-8")
        << QStringList{u"latin1.txt"_qs} << u"typed before"_qs
        << u"latin1.txt is not UTF-8 text. Save it as UTF-8 and load it again."_qs;
}

void TestCommands::files_named_at_start_load_as_upload_loads_them()
{
    QFETCH(QStringList, names);
    QFETCH(QString, input);
    QFETCH(QString, notice);
    {
        // The file is closed at the end of this block, which puts its bytes on disk before the
        // load reads them.
        QFile file(dir->filePath(u"letter.secret"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Zebra\n");
    }
    QVERIFY(QFile::copy(fixtures + u"/latin1.txt"_qs, dir->filePath(u"latin1.txt"_qs)));
    // The launcher runs the program in its data folder, and names the one
    // the user started it in.
    qputenv("QUINDLE_START_FOLDER", QFile::encodeName(dir->path()));
    // A failed check returns from the test at once, so the variable is removed by a guard. Left
    // set, it would point later tests at a folder that has been deleted.
    const auto unset = qScopeGuard([] { qunsetenv("QUINDLE_START_FOLDER"); });
    set_area_text(w->state.t1, u"typed before"_qs);

    quindle::load_start_files(w->state, names);

    QCOMPARE(area_text(w->state.t1), input);
    QCOMPARE(shown_notice(w->screen.get()), notice);
    // For rows where a file was loaded, one Undo must bring back the replaced text. In the failing
    // rows nothing was replaced, so there is nothing to undo.
    if (input != u"typed before") {
        QTest::keyClick(w->state.t1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(area_text(w->state.t1), u"typed before"_qs);
    }
}

// Two kinds of broken text and one path that is no regular file. A plain blocking open of a named
// pipe for reading waits until someone writes to it, so a loader that did not look at the kind of
// file first would hang here.
void TestCommands::failed_upload_keeps_the_typed_text_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("invalid UTF-8") << u"latin1.txt"_qs;
    QTest::newRow("truncated UTF-8") << u"truncated_utf8.txt"_qs;
    QTest::newRow("named pipe") << u"fifo"_qs;
}

void TestCommands::failed_upload_keeps_the_typed_text()
{
    QFETCH(QString, kind);
    const QString path = dir->filePath(u"chosen.txt"_qs);
    if (kind == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::copy(fixtures + u'/' + kind, path));
    const QString typed = u"my unsaved words"_qs;
    QTest::keyClicks(w->state.t1, typed);

    // Capturing starts after the typing and ends right after the click, so the text examined is
    // what the upload itself printed.
    StderrCapture capture;
    const auto dialog = answer_next_file_dialog(path);
    QTest::mouseClick(w->button("btn1"), Qt::LeftButton);
    const QString printed = QString::fromUtf8(capture.finish());

    QVERIFY(dialog->seen);
    QCOMPARE(area_text(w->state.t1), typed);
    QVERIFY2(printed.startsWith(u"quindles-decoder: upload failed: \""_qs + path + u"\": "_qs),
             qPrintable(printed));
    // One failure makes one line, and the line holds none of the user's text.
    QCOMPARE(printed.count(u'\n'), 1);
    QVERIFY(!printed.contains(typed));
    // A busy cursor set for the load must be taken off on the failing path too, or the whole
    // program would keep showing it.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

// The last column says whether the load must succeed. The bytes matter for plain files, the
// unreadable file and the link; the other kinds ignore them.
void TestCommands::hostile_files_on_load_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");

    const auto refused = [](const char* name, const QByteArray& bytes) {
        QTest::newRow(name) << u"file"_qs << bytes << false;
    };
    // C0 AF would spell the slash, 2F, in two bytes where one is enough, which UTF-8 forbids.
    refused("overlong form", "ok \xC0\xAF");
    // ED B0 80 works out to U+DC00, half of a surrogate pair, which UTF-8 may not carry.
    refused("encoded surrogate", "\xED\xB0\x80");
    // F4 90 80 80 works out to U+110000, one past the last code point.
    refused("above U+10FFFF", "\xF4\x90\x80\x80");
    // F0 announces a sequence of four bytes and the file ends after three.
    refused("truncated last sequence", "abc \xF0\x9F\x98");
    refused("stray continuation byte", "a\xBF");
    refused("0xFF", "\xFFhello");
    // The length is given because a QByteArray made from a plain literal would stop at the first
    // NUL and hold just the letter a.
    QTest::newRow("NUL bytes") << u"file"_qs << QByteArray("a\0b\0", 4) << true;
    QTest::newRow("byte-order mark alone") << u"file"_qs << QByteArray("\xEF\xBB\xBF") << true;
    // 4 << 20 is 4,194,304 bytes without a single line break.
    QTest::newRow("one line of 4 MiB") << u"file"_qs << QByteArray(4 << 20, 'w') << true;
    QTest::newRow("many short lines") << u"file"_qs << QByteArray("ab\r\n").repeated(200000) << true;
    QTest::newRow("folder") << u"folder"_qs << QByteArray() << false;
    QTest::newRow("named pipe") << u"fifo"_qs << QByteArray() << false;
    QTest::newRow("device") << u"device"_qs << QByteArray() << false;
    QTest::newRow("no read permission") << u"unreadable"_qs << QByteArray("x") << false;
    QTest::newRow("vanished") << u"vanished"_qs << QByteArray() << false;
    QTest::newRow("link to a file") << u"link"_qs << QByteArray("linked\n") << true;
    QTest::newRow("broken link") << u"broken link"_qs << QByteArray() << false;
}

// Makes the named kind of file and returns the path to load. The path is chosen.txt for all kinds
// but the device. For "vanished" no branch applies, so the path comes back with nothing at it.
QString TestCommands::make_hostile_file(const QString& kind, const QByteArray& bytes)
{
    QString path = dir->filePath(u"chosen.txt"_qs);
    const QString real = dir->filePath(u"real.txt"_qs);
    // qFatal ends the whole run. A QVERIFY would leave just this lambda, and the test would go on
    // against a fixture that was not written.
    const auto write = [](const QString& to, const QByteArray& content) {
        QFile file(to);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write a fixture");
    };
    if (kind == u"file" || kind == u"unreadable")
        write(path, bytes);
    if (kind == u"unreadable")
        QFile::setPermissions(path, QFileDevice::WriteOwner);
    if (kind == u"folder")
        QDir().mkdir(path);
    if (kind == u"fifo")
        mkfifo(QFile::encodeName(path).constData(), 0600);
    // /dev/zero gives bytes without end, so reading until the end of the file would not finish.
    if (kind == u"device")
        path = u"/dev/zero"_qs;
    if (kind == u"link") {
        write(real, bytes);
        QFile::link(real, path);
    }
    // The target is not written for this kind, so the link points at nothing.
    if (kind == u"broken link")
        QFile::link(real, path);
    return path;
}

void TestCommands::hostile_files_on_load()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    // Root is not held back by permission bits, so the file would load and the row would fail for
    // no good reason.
    if (kind == u"unreadable" && geteuid() == 0)
        QSKIP("root reads any file");

    const QString path = make_hostile_file(kind, bytes);
    const QString typed = u"typed and unsaved"_qs;
    QTest::keyClicks(w->state.t1, typed);
    // The list of windows is compared at the end: a failure must be told without opening a message
    // box, and a load must leave no window behind.
    const auto windows = QApplication::topLevelWidgets();
    StderrCapture capture;
    // Goes straight to the loading step with the path in hand, because a file dialog would not let
    // a user choose some of these, such as a folder.
    quindle::run_command(w->state.notice_bar, "upload", [&] { quindle::load_into_input(w->state, path); });
    const QString printed = QString::fromUtf8(capture.finish());
    const QString notice = shown_notice(w->screen.get());

    // A load that works is silent both on stderr and in the window. The expected text turns CR LF
    // into LF, so the row of 200,000 short lines goes from 800,000 bytes to 600,000 characters.
    if (loads) {
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
        QVERIFY2(notice.isEmpty(), qPrintable(notice));
        // fromUtf8 would drop the byte-order mark that loading keeps.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        // A text too big to edit is held read-only: the input all the same.
        QCOMPARE(w->state.input.text(), QString(utf8.decode(bytes)).replace(u"\r\n"_qs, u"\n"_qs));
    } else {
        QCOMPARE(area_text(w->state.t1), typed);
        QVERIFY2(printed.startsWith(u"quindles-decoder: upload failed: \""_qs + path + u"\": "_qs),
                 qPrintable(printed));
        QCOMPARE(printed.count(u'\n'), 1);
        // The window says it too: which file, in plain words, never the text.
        QVERIFY2(notice.contains(QFileInfo(path).fileName()), qPrintable(notice));
        // The notice names the file without its folder and does not quote what the user typed. The
        // line on stderr, by contrast, gives the full path.
        QVERIFY2(!notice.contains(dir->path()) && !notice.contains(typed), qPrintable(notice));
        QVERIFY2(notice.endsWith(u'.'), qPrintable(notice));
    }
    QCOMPARE(QApplication::topLevelWidgets(), windows);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Both tests run on the same rows, so a new kind of file added for loading is tried by dropping as
// well.
void TestCommands::hostile_files_on_drop_data()
{
    hostile_files_on_load_data();
}

void TestCommands::hostile_files_on_drop()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    if (kind == u"unreadable" && geteuid() == 0)
        QSKIP("root reads any file");

    // What Upload says of the file after its dialog, a drop says too.
    const QString path = make_hostile_file(kind, bytes);
    const QString typed = u"typed and unsaved"_qs;
    QTest::keyClicks(w->state.t1, typed);
    // The same file is first loaded the way Upload does it, and its printed line, notice and
    // resulting text are kept as the measure for the drop.
    StderrCapture upload_capture;
    quindle::run_command(w->state.notice_bar, "upload", [&] { quindle::load_into_input(w->state, path); });
    const QByteArray upload_printed = upload_capture.finish();
    const QString upload_notice = shown_notice(w->screen.get());
    // The input, wherever it is held: a text too big to edit is read-only.
    const QString upload_text = w->state.input.text();
    // The typed text goes back and the notice is cleared, so the drop starts from the same state
    // and cannot pass on what the upload left behind.
    quindle::set_area_text(w->state.t1, typed);
    quindle::clear_notice(w->screen.get());

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    const auto windows = QApplication::topLevelWidgets();
    StderrCapture capture;
    // The drop is taken as a copy for each row, also for files that are then refused; the refusal
    // is told by the notice and not by the drop action.
    QCOMPARE(drop_on(w->state.t1, mime), Qt::CopyAction);
    const QByteArray printed = capture.finish();
    if (kind == u"folder") {
        // A folder cannot be chosen in Upload's dialog; a drop has words for it.
        QCOMPARE(printed.count('\n'), 1);
        QCOMPARE(shown_notice(w->screen.get()), u"chosen.txt is a folder. Drop a single text file from it."_qs);
    } else {
        QCOMPARE(printed, upload_printed);
        QCOMPARE(shown_notice(w->screen.get()), upload_notice);
    }
    QCOMPARE(w->state.input.text(), loads ? upload_text : typed);
    QCOMPARE(QApplication::topLevelWidgets(), windows);
}

void TestCommands::save_writes_the_chosen_area_data()
{
    QTest::addColumn<bool>("input_area");
    QTest::addColumn<bool>("add_key");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("encode_first");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("output before any encode") << false << false << u"1"_qs << false
                                              << QByteArray("output here");
    // The digits 1 and 2 take turns: A+1 is B, b+2 is d, c+1 is d, d+2 is f, f+2 is h. The line
    // break does not use up a turn, while é stays as it is but does use one. The key follows as it
    // was typed, with its space and x, and nothing is put between it and the text.
    QTest::newRow("output with key") << false << true << u"12 x"_qs << true
                                     << QByteArray("Bdd\nf\xC3\xA9h12 x");
    // The literal is split before the f because f is a hex digit and would be read as part of the
    // escape.
    QTest::newRow("input alone") << true << false << u"12"_qs << true
                                 << QByteArray("Abc\nd\xC3\xA9" "f");
    // With an empty key the ticked box adds nothing, not even a line break.
    QTest::newRow("input with empty key") << true << true << QString() << false
                                          << QByteArray("Abc\nd\xC3\xA9" "f");
}

void TestCommands::save_writes_the_chosen_area()
{
    QFETCH(bool, input_area);
    QFETCH(bool, add_key);
    QFETCH(QString, key);
    QFETCH(bool, encode_first);
    QFETCH(QByteArray, bytes);

    set_area_text(w->state.t1, u"Abc\ndéf"_qs);
    w->state.key_entry->setText(key);
    if (encode_first)
        QTest::mouseClick(w->button("btn2"), Qt::LeftButton);

    QDialog* dialog = open_save_dialog();
    QVERIFY(dialog);
    // The pointer turns null when the dialog is deleted, which is how the test sees that a
    // successful save closes the dialog for good.
    QPointer<QDialog> alive(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), u"save ask?"_qs);
    // A new window starts with the output chosen and the key left out, so a row clicks just what
    // differs from that.
    QVERIFY(dialog->findChild<QRadioButton*>(u"save_output"_qs)->isChecked());
    auto* chk = dialog->findChild<QCheckBox*>(u"chk"_qs);
    QCOMPARE(chk->text(), u"Add the key to the file?"_qs);
    QVERIFY(!chk->isChecked());
    if (input_area)
        QTest::mouseClick(dialog->findChild<QRadioButton*>(u"save_input"_qs), Qt::LeftButton);
    if (add_key)
        QTest::mouseClick(chk, Qt::LeftButton);

    const QString path = dir->filePath(u"saved.txt"_qs);
    // Arranged before the click, like the answer to the file dialog, since the message box also
    // comes up while the click is being handled.
    const auto saved_box = close_next_message_box();
    click_save(dialog, path);

    QVERIFY(saved_box->seen);
    QCOMPARE(saved_box->icon, QMessageBox::Information);
    QCOMPARE(saved_box->title, u"Saved"_qs);
    QCOMPARE(saved_box->text, u"File saved successfully!"_qs);
    // Polled, because the dialog may be deleted only after control is back in the event loop.
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(bytes_of(path), bytes);
    QCOMPARE(entries_of(dir->path()), QStringList{u"saved.txt"_qs});
}

// The choice between input and output lives in the program's state, and the dialogs follow it in
// both directions: open dialogs change when another one is clicked, and a new dialog starts with
// the current choice.
void TestCommands::save_choice_is_shared_by_every_dialog()
{
    QDialog* first = open_save_dialog();
    QDialog* second = open_save_dialog();
    QVERIFY(first && second && first != second);

    QTest::mouseClick(first->findChild<QRadioButton*>(u"save_input"_qs), Qt::LeftButton);
    QCOMPARE(w->state.savetype, quindle::SaveType::Input);
    QVERIFY(second->findChild<QRadioButton*>(u"save_input"_qs)->isChecked());
    QDialog* third = open_save_dialog();
    QVERIFY(third->findChild<QRadioButton*>(u"save_input"_qs)->isChecked());

    QTest::mouseClick(third->findChild<QRadioButton*>(u"save_output"_qs), Qt::LeftButton);
    QCOMPARE(w->state.savetype, quindle::SaveType::Output);
    QVERIFY(first->findChild<QRadioButton*>(u"save_output"_qs)->isChecked());
    QVERIFY(second->findChild<QRadioButton*>(u"save_output"_qs)->isChecked());

    // Each dialog has a tick box of its own.
    QTest::mouseClick(first->findChild<QCheckBox*>(u"chk"_qs), Qt::LeftButton);
    QVERIFY(first->findChild<QCheckBox*>(u"chk"_qs)->isChecked());
    QVERIFY(!second->findChild<QCheckBox*>(u"chk"_qs)->isChecked());
}

void TestCommands::cancelled_save_keeps_the_dialog()
{
    QDialog* dialog = open_save_dialog();
    // Armed although no box is expected: its seen flag staying false shows that a cancelled save
    // does not claim success.
    const auto saved_box = close_next_message_box();
    click_save(dialog, QString());
    QVERIFY(!saved_box->seen);
    QVERIFY(dialog->isVisible());
    QVERIFY(entries_of(dir->path()).isEmpty());
}

void TestCommands::name_without_suffix_gets_txt_and_replacing_asks()
{
    const QString existing = dir->filePath(u"notes.txt"_qs);
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QDialog* dialog = open_save_dialog();
    const auto saved_box = close_next_message_box();
    // The name is given as notes, and the dialog's default suffix makes it notes.txt. That file
    // exists, so the question about replacing it comes up and is answered with yes.
    click_save(dialog, dir->filePath(u"notes"_qs), /*confirm_replace=*/true);
    QVERIFY(saved_box->seen);
    QCOMPARE(bytes_of(existing), QByteArray("output here"));
    QCOMPARE(entries_of(dir->path()), QStringList{u"notes.txt"_qs});
}

void TestCommands::failed_save_keeps_the_old_file_and_the_dialog()
{
    const QString path = dir->filePath(u"precious.txt"_qs);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the old content\n");
    }
    // 200,000 characters are far more than the 4096 bytes allowed below, so the save is bound to
    // fail.
    set_area_text(w->state.t1, QString(200000, u'a'));
    const QString key = u"31337"_qs;
    w->state.key_entry->setText(key);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QDialog* dialog = open_save_dialog();
    QTest::mouseClick(dialog->findChild<QCheckBox*>(u"chk"_qs), Qt::LeftButton);

    QString printed;
    // Declared outside the block so that its flag can still be read once the limit and the capture
    // are gone.
    std::unique_ptr<SeenBox> saved_box;
    {
        // The limit covers the save and little else. It applies to the whole process, so it must
        // end before other code writes files.
        const FileSizeLimit limit(4096);
        QVERIFY(limit.active());
        StderrCapture capture;
        saved_box = close_next_message_box();
        click_save(dialog, path, /*confirm_replace=*/true);
        printed = QString::fromUtf8(capture.finish());
    }

    QVERIFY(!saved_box->seen);
    QVERIFY(dialog->isVisible());
    QCOMPARE(bytes_of(path), QByteArray("the old content\n"));
    // The folder must hold the old file and nothing else: a temporary file left by the broken save
    // would be listed here.
    QCOMPARE(entries_of(dir->path()), QStringList{u"precious.txt"_qs});
    QVERIFY2(printed.startsWith(u"quindles-decoder: save failed: \""_qs + path), qPrintable(printed));
    QVERIFY(!printed.contains(key));
    QVERIFY(!printed.contains(u"aaaa"_qs) && !printed.contains(u"dddd"_qs));
    QCOMPARE(printed.count(u'\n'), 1);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // Told in the dialog, under its save button, and not in the main window.
    const QString notice = shown_notice(dialog);
    QVERIFY2(notice.startsWith(u"Could not save precious.txt"_qs), qPrintable(notice));
    QVERIFY(!notice.contains(key) && !notice.contains(u"aaaa"_qs));
    // The main window stays without a notice, so the failure is not told twice.
    QVERIFY(shown_notice(w->screen.get()).isEmpty());
}

// Each kind is a different obstacle at the chosen path. "full" is played by a file size limit,
// since a test cannot easily fill a disk.
void TestCommands::failed_saves_are_told_in_the_dialog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only file") << u"read-only"_qs;
    QTest::newRow("a folder by that name") << u"folder"_qs;
    QTest::newRow("a named pipe by that name") << u"fifo"_qs;
    QTest::newRow("no such folder") << u"missing folder"_qs;
    QTest::newRow("no room left") << u"full"_qs;
    QTest::newRow("folder without write permission") << u"locked folder"_qs;
}

void TestCommands::failed_saves_are_told_in_the_dialog()
{
    QFETCH(QString, kind);
    if (kind == u"locked folder" && geteuid() == 0)
        QSKIP("root writes in any folder");
    QString path = dir->filePath(u"letter.txt"_qs);
    // These two kinds need a file that is already there, and its content is checked at the end.
    if (kind == u"read-only" || kind == u"locked folder") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old\n");
    }
    if (kind == u"read-only")
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    if (kind == u"folder")
        QVERIFY(QDir().mkdir(path));
    if (kind == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == u"missing folder")
        path = dir->filePath(u"gone/letter.txt"_qs);
    // Reading and entering the folder stay allowed, so the file in it can still be compared, but
    // entries can be neither added nor replaced.
    if (kind == u"locked folder")
        QVERIFY(QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Gives the folder its write permission back even when a check fails and returns early.
    // Without it the temporary folder could not be emptied in cleanup.
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner);
    });
    set_area_text(w->state.t1, QString(100000, u'a'));
    w->state.key_entry->setText(u"31337"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QDialog* dialog = open_save_dialog();
    // Taken after the save dialog is open, so the dialog counts as expected and anything more
    // would be noticed.
    const auto windows = QApplication::topLevelWidgets();

    QString printed;
    {
        // RLIM_INFINITY sets no bound, so the rows other than "full" run through the same lines
        // without being limited.
        const FileSizeLimit limit(kind == u"full" ? 4096 : RLIM_INFINITY);
        StderrCapture capture;
        // Calls the writing step directly with the dialog's own notice bar, because a file dialog
        // might refuse some of these paths before the program sees them.
        quindle::run_command(quindle::notice_bar_of(dialog), "save", [&] { quindle::write_chosen_area(w->state, true, path); });
        printed = QString::fromUtf8(capture.finish());
    }

    QVERIFY2(printed.startsWith(u"quindles-decoder: save failed: \""_qs + path + u"\": "_qs),
             qPrintable(printed));
    QCOMPARE(printed.count(u'\n'), 1);
    const QString notice = shown_notice(dialog);
    QVERIFY2(notice.startsWith(u"Could not save "_qs) && notice.contains(u"letter.txt"_qs),
             qPrintable(notice));
    QVERIFY2(!notice.contains(u"31337"_qs) && !notice.contains(u"aaaa"_qs), qPrintable(notice));
    QVERIFY(shown_notice(w->screen.get()).isEmpty());
    QVERIFY(dialog->isVisible());
    QCOMPARE(QApplication::topLevelWidgets(), windows);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    if (kind == u"read-only" || kind == u"locked folder")
        QCOMPARE(bytes_of(path), QByteArray("old\n"));
    // A save that fails where no file was before must not leave a partial one.
    if (kind == u"full" || kind == u"missing folder")
        QVERIFY(!QFile::exists(path));
}

// The number counts the names the file has. With one name it can be swapped for a new file; with
// two, swapping would change one name and leave the other on the old content, so it has to be
// written in place.
void TestCommands::a_file_size_limit_fails_the_save_and_the_program_goes_on_data()
{
    QTest::addColumn<int>("links");
    QTest::newRow("replaced") << 1;
    // Claimed space does not pass the limit: it is weighed before the first byte.
    QTest::newRow("written in place") << 2;
}

void TestCommands::a_file_size_limit_fails_the_save_and_the_program_goes_on()
{
    QFETCH(int, links);

    const QString path = dir->filePath(u"big.txt"_qs);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the old content\n");
    }
    // A hard link gives the same file a second name, which raises its link count to 2.
    if (links > 1)
        QCOMPARE(link(QFile::encodeName(path).constData(),
                      QFile::encodeName(dir->filePath(u"other name.txt"_qs)).constData()),
                 0);
    // Recorded before the save, since the folder holds one name or two depending on the row.
    const QStringList entries = entries_of(dir->path());

    // A program of its own, as it starts, under `ulimit -f 4`.
    const QString answer = in_child([&] {
        // By default this signal ends the process when a write passes the limit. Putting the
        // default back stops the child from inheriting a gentler setting from the test, so
        // surviving is the program's own doing.
        std::signal(SIGXFSZ, SIG_DFL);
        if (!QDir::setCurrent(QStringLiteral(QUINDLE_ICONS "/..")))
            return u"no icons"_qs;
        quindle::ProgramState state;
        // Started through start_up, as the program itself starts, and before the limit is set, so
        // starting is not affected by the limit.
        const auto screen = quindle::start_up(state);
        set_area_text(state.t1, QString(100000, u'a'));
        state.savetype = quindle::SaveType::Input;
        rlimit limit {};
        // The present values are read first and only the soft limit is lowered; the hard limit is
        // passed back unchanged.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return u"no file size limit"_qs;
        try {
            quindle::write_chosen_area(state, false, path);
        } catch (const quindle::Failure& failure) {
            // The words the user would see become the child's answer. The other return values name
            // the step that went wrong, so a failed comparison tells where the child stopped.
            return failure.notice();
        }
        return u"saved"_qs;
    });

    QCOMPARE(answer, u"Could not save big.txt: it would be larger than this program may write a file "_qs
                     u"(its file size limit, ulimit -f, is 4.0\u00a0kB). Start the program with a higher "_qs
                     u"limit, or save a shorter text. The old file is unchanged."_qs);
    QCOMPARE(entries_of(dir->path()), entries);
    QCOMPARE(bytes_of(path), QByteArray("the old content\n"));
    // Both names lead to the same file, so the old content must still be found under the second
    // one too.
    if (links > 1)
        QCOMPARE(bytes_of(dir->filePath(u"other name.txt"_qs)), QByteArray("the old content\n"));
}

// One trip through the program as a user makes it: type, generate a key, encode, save with the
// key, load the file back and decode. The key field is not touched after the key is generated, so
// decoding uses the same five digits.
void TestCommands::the_main_road()
{
    const QString plain = u"Meet me by the old mill,\nat nine.\n"_qs;
    QTest::keyClicks(w->state.t1, u"Meet me by the old mill,"_qs);
    QTest::keyClick(w->state.t1, Qt::Key_Return);
    QTest::keyClicks(w->state.t1, u"at nine."_qs);
    QTest::keyClick(w->state.t1, Qt::Key_Return);
    QTest::mouseClick(w->screen->findChild<QRadioButton*>(u"mode_multi"_qs), Qt::LeftButton);
    QTest::mouseClick(w->button("btn"), Qt::LeftButton);
    const QString key = w->state.key_entry->text();
    QCOMPARE(key.size(), 5);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QVERIFY(area_text(w->state.t2) != plain);

    QDialog* dialog = open_save_dialog();
    QTest::mouseClick(dialog->findChild<QCheckBox*>(u"chk"_qs), Qt::LeftButton);
    const QString path = dir->filePath(u"secret.txt"_qs);
    const auto saved_box = close_next_message_box();
    click_save(dialog, path);
    QVERIFY(saved_box->seen);

    const auto open_dialog = answer_next_file_dialog(path);
    QTest::mouseClick(w->button("btn1"), Qt::LeftButton);
    QVERIFY(open_dialog->seen);
    QTest::mouseClick(w->button("btn3"), Qt::LeftButton);
    // Digits are never shifted: the key comes back at the end of the text.
    QCOMPARE(area_text(w->state.t2), plain + key);
}

void TestCommands::save_dialogs_go_with_the_main_window()
{
    QPointer<QDialog> first = open_save_dialog();
    QPointer<QDialog> second = open_save_dialog();
    QVERIFY(first && second);
    // The dialog is a window of its own on the screen although it belongs to the main window,
    // which is what could keep the program running after the main window closes.
    QVERIFY(first->isWindow());

    // Closing the main window ends the program although dialogs are open.
    QTimer::singleShot(0, w->screen.get(), [&] { w->screen->close(); });
    // A way out if closing does not end the event loop: after 10 seconds it exits with 1, and the
    // comparison with 0 fails where the test would otherwise hang.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safety.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);

    // Closing a window does not by itself delete it, so it is destroyed here, and the dialogs must
    // go with it.
    w.reset();
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
}

void TestCommands::file_dialogs_open_where_the_files_are_data()
{
    QTest::addColumn<bool>("has_documents");
    QTest::newRow("Documents folder") << true;
    QTest::newRow("no Documents folder") << false;
}

void TestCommands::file_dialogs_open_where_the_files_are()
{
    QFETCH(bool, has_documents);
    // A home folder of the test's own, without the user's folder settings.
    const QString home = dir->filePath(u"home"_qs);
    // The .config folder is left empty, so no setting there can point the Documents folder
    // somewhere else.
    QVERIFY(QDir().mkpath(home + u"/.config"_qs));
    if (has_documents)
        QVERIFY(QDir().mkpath(home + u"/Documents"_qs));
    const QByteArray old_home = qgetenv("HOME");
    const QByteArray old_config = qgetenv("XDG_CONFIG_HOME");
    // The environment belongs to the whole process, so it is put back even after a failed check.
    // qgetenv gives a null array for a variable that was not set, which is told apart from one set
    // to nothing; the first is unset again.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", old_home);
        old_config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", old_config);
    });
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + u"/.config"_qs));
    // Without a Documents folder the dialogs are expected to fall back on the home folder.
    const QString first = has_documents ? home + u"/Documents"_qs : home;
    // Returns the folder the dialog opened in, before the given answer took effect. To see what a
    // load changed, the dialog has to be opened once more.
    const auto upload_opens_in = [&](const QString& answer) {
        const auto seen = answer_next_file_dialog(answer);
        QTest::mouseClick(w->button("btn1"), Qt::LeftButton);
        return seen->directory;
    };
    QDialog* dialog = open_save_dialog();
    // Cancels the file dialog, so looking does not save anything and the save dialog stays open
    // for the next look. The dialog variable is captured by reference, so a later assignment to it
    // is followed.
    const auto save_opens_in = [&] {
        const auto seen = answer_next_file_dialog(QString());
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"bt1"_qs), Qt::LeftButton);
        return seen->directory;
    };

    // Until a file is loaded or saved; a cancelled or failed load changes nothing.
    QCOMPARE(upload_opens_in(QString()), first);
    const QString letters = dir->filePath(u"letters"_qs);
    QVERIFY(QDir().mkdir(letters));
    QVERIFY(QFile::copy(fixtures + u"/latin1.txt"_qs, letters + u"/latin1.txt"_qs));
    QVERIFY(QFile::copy(fixtures + u"/lines_lf.txt"_qs, letters + u"/lines.txt"_qs));
    // latin1.txt is not UTF-8, so this load fails. The dialog opened in the first folder, and the
    // next line shows that the failure did not move it.
    QCOMPARE(upload_opens_in(letters + u"/latin1.txt"_qs), first);
    QCOMPARE(save_opens_in(), first);

    // A load takes both dialogs to the file's folder, and so does a save.
    QCOMPARE(upload_opens_in(letters + u"/lines.txt"_qs), first);
    QCOMPARE(upload_opens_in(QString()), letters);
    // The save dialog was opened before the load and still follows it, so the folder is looked up
    // when its button is pressed and not when the dialog is made.
    QCOMPARE(save_opens_in(), letters);
    const QString out = dir->filePath(u"out"_qs);
    QVERIFY(QDir().mkdir(out));
    const auto saved_box = close_next_message_box();
    click_save(dialog, out + u"/saved.txt"_qs);
    QVERIFY(saved_box->seen);
    QCOMPARE(upload_opens_in(QString()), out);
    // The successful save closed the earlier dialog, so the old pointer must not be used again and
    // a new dialog takes its place.
    dialog = open_save_dialog();
    QCOMPARE(save_opens_in(), out);
}

// Makes a main function with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
