// A loaded text too big to edit: shown read-only with a note, enciphered
// and saved as any text, and moved into the editor by "Edit anyway".
#include "gui_helpers.h"

#include "area_text.h"
#include "cipher.h"
#include "input_area.h"
#include "input_editor.h"
#include "notice_bar.h"
#include "progress_strip.h"
#include "save_dialog.h"
#include "text_rows.h"
#include "text_view.h"

#include <QAccessible>
#include <QAction>
#include <QInputMethodEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>

#include <memory>

using quindle::area_text;

// A whole wrap in its thread, on a machine busy with other tests too.
constexpr int whole_wrap_ms = 60000;

class TestBigInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void big_text_is_read_only_until_edit_anyway_data();
    void big_text_is_read_only_until_edit_anyway();
    void a_first_big_upload_wraps_once_at_the_views_width_data();
    void a_first_big_upload_wraps_once_at_the_views_width();
    void a_text_that_fits_goes_back_to_the_editor();
    void escape_leaves_the_note();
    void edit_anyway_is_refused_when_the_editor_cannot_take_it();
    void a_paste_too_big_to_edit_is_shown_read_only_data();
    void a_paste_too_big_to_edit_is_shown_read_only();
    void a_paste_the_memory_cannot_take_changes_nothing();
    void a_paste_over_a_selection_is_measured_whole_data();
    void a_paste_over_a_selection_is_measured_whole();
    void an_edit_that_makes_a_line_too_long_is_taken_back_data();
    void edit_anyway_runs_while_the_window_answers_data();
    void edit_anyway_runs_while_the_window_answers();
    void long_steps_show_their_progress();
    void a_fill_in_slices_keeps_every_character_data();
    void long_edits_show_the_busy_cursor();
    void a_fill_in_slices_keeps_every_character();
    void an_edit_that_makes_a_line_too_long_is_taken_back();
    void a_drag_moving_text_keeps_lines_to_the_limit();
    void the_context_menu_has_the_actions_the_editor_takes_over_data();
    void the_context_menu_has_the_actions_the_editor_takes_over();

private:
    void upload(const QString& text);

    std::unique_ptr<TestWindow> w;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestBigInput::init()
{
    w = std::make_unique<TestWindow>();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestBigInput::cleanup()
{
    w.reset();
    dir.reset();
}

// Writes `text` to a file and loads it with the Upload button, as a user would.
void TestBigInput::upload(const QString& text)
{
    const QString path = dir->filePath(u"loaded.txt"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    const auto dialog = answer_next_file_dialog(path);
    QTest::mouseClick(w->button("btn1"), Qt::LeftButton);
    QTRY_VERIFY(dialog->seen);
}

// Just over the size the editor edits quickly, in short lines.
static QString big_text_of_short_lines()
{
    return u"Attack at dawn, \u00e9t\u00e9 \U0001F600 \u05E9\u05DC\u05D5\u05DD.\n"_qs.repeated(
        quindle::editable_size / 28 + 1);
}

void TestBigInput::big_text_is_read_only_until_edit_anyway_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("editable");
    QTest::newRow("ten million characters of short lines")
        << big_text_of_short_lines() << u"the editor would be slow with it"_qs << true;
    // The editor would take a tenth of a second or more for each key press.
    QTest::newRow("one line of 300 000 characters")
        << u"abc xyz "_qs.repeated(300000 / 8)
        << u"it has a line of 300,000 characters, and the editor takes lines of up to 100,000"_qs
        << false;
    // The editor spends its time on every line, however short.
    QTest::newRow("one line too many, of one character each")
        << u"x\n"_qs.repeated(quindle::editable_lines)
        << u"the editor would be slow with it"_qs << true;
    QTest::newRow("more lines than Edit anyway takes")
        << u"\n"_qs.repeated(quindle::edit_anyway_lines)
        << u"it has 1,500,001 lines, and the editor takes up to 1,500,000"_qs << false;
}

void TestBigInput::big_text_is_read_only_until_edit_anyway()
{
    QFETCH(QString, text);
    QFETCH(QString, note);
    QFETCH(bool, editable);
    upload(text);
    quindle::BigInput* big = w->state.input.big_view();
    quindle::TextView* view = big->view();
    QTRY_VERIFY(big->isVisible());
    QVERIFY(!w->state.t1->isVisible());
    QCOMPARE(view->text(), text);
    QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name), u"input text"_qs);
    // The note says why, and offers the way out.
    QVERIFY(big->note()->isVisible());
    QVERIFY2(big->note()->text().contains(u"is shown read-only: "_qs + note), qPrintable(big->note()->text()));
    QVERIFY(!big->note()->close_button()->isVisible());
    QPushButton* edit_anyway = big->note()->action_button();
    QCOMPARE(edit_anyway->isVisible(), editable);
    if (editable)
        QCOMPARE(edit_anyway->text(), u"Edit anyway"_qs);
    QTest::keyClicks(view, u"typed"_qs);
    QCOMPARE(view->text(), text);

    // Encode and save work on it as on a typed text.
    w->state.key_entry->setText(u"3"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QCOMPARE(area_text(w->state.t2), cipher::shift_by_key(text, {3}, cipher::Direction::Forward));
    w->state.savetype = quindle::SaveType::Input;
    const QString saved = dir->filePath(u"saved.txt"_qs);
    quindle::write_chosen_area(w->state, false, saved);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), text.toUtf8());
    if (!editable)
        return;

    // Edit anyway: the editor holds it, and it is the input as before.
    QTest::mouseClick(edit_anyway, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w->state.input.is_read_only(), 60000);
    QVERIFY(w->state.t1->isVisible());
    QVERIFY(!big->isVisible());
    QVERIFY(!w->state.t1->isReadOnly());
    QCOMPARE(area_text(w->state.t1), text);
    QVERIFY(view->text().isEmpty());
    w->state.key_entry->setText(u"12"_qs);
    QTest::mouseClick(w->button("btn3"), Qt::LeftButton);
    QCOMPARE(area_text(w->state.t2), cipher::shift_by_key(text, {1, 2}, cipher::Direction::Backward));
}

void TestBigInput::a_first_big_upload_wraps_once_at_the_views_width_data()
{
    QTest::addColumn<QString>("text");
    // Wrapped again at once on a new width.
    QTest::newRow("a line of 300,000 characters") << u"abc xyz "_qs.repeated(300000 / 8);
    // Wrapped again only once the resizing stops: shown at the old width meanwhile.
    QTest::newRow("a line of 4 Mi characters") << u"abc xyz "_qs.repeated((4 << 20) / 8 + 1);
}

// The first row of a long line fills the view's width: what it leaves
// free is less than one character and the margins.
static void check_rows_fill_the_view(const quindle::TextView* view)
{
    QVERIFY(view->row_count() > 1);
    qsizetype last = view->row_start(1) - 1;
    while (last > 0 && view->text().at(last) == u' ')
        --last;
    const int free = view->viewport()->width() - view->character_rect(last).right();
    const qreal most_free = QFontMetricsF(view->font()).maxWidth() + 2 * QTextDocument().documentMargin();
    QVERIFY2(free >= 0 && free <= most_free,
             qPrintable(QStringLiteral("%1 of %2 pixels left free").arg(free).arg(view->viewport()->width())));
}

// The first text too big to edit is wrapped once, at the width it is shown
// at: from its first paint on, not at a hidden widget's width and then again.
// The same for the output on the first Encode.
void TestBigInput::a_first_big_upload_wraps_once_at_the_views_width()
{
    QFETCH(QString, text);
    upload(text);
    quindle::TextView* view = w->state.input.big_view()->view();
    QVERIFY(view->isVisible());
    check_rows_fill_the_view(view);
    // A text costly to wrap gets its whole rows from a thread.
    QTRY_COMPARE_WITH_TIMEOUT(view->wraps(), 1, whole_wrap_ms);
    w->state.key_entry->setText(u"3"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    check_rows_fill_the_view(w->state.t2);
    QTRY_COMPARE_WITH_TIMEOUT(w->state.t2->wraps(), 1, whole_wrap_ms);
    // A re-wrap after the window settles would come by now.
    QTest::qWait(1000);
    QCOMPARE(view->wraps(), 1);
    QCOMPARE(w->state.t2->wraps(), 1);
}

void TestBigInput::a_text_that_fits_goes_back_to_the_editor()
{
    upload(u"w"_qs.repeated(400000));
    QTRY_VERIFY(w->state.input.big_view()->isVisible());
    upload(u"small\ntext"_qs);
    QTRY_VERIFY(w->state.t1->isVisible());
    QVERIFY(!w->state.input.big_view()->isVisible());
    QCOMPARE(area_text(w->state.t1), u"small\ntext"_qs);
    QCOMPARE(w->state.input.text(), u"small\ntext"_qs);
    QVERIFY(w->state.input.big_view()->view()->text().isEmpty());
}

// The note has no close button: Escape, on its button or on the bar,
// must not take the way into the editor away.
void TestBigInput::escape_leaves_the_note()
{
    const QString text = big_text_of_short_lines();
    upload(text);
    quindle::BigInput* big = w->state.input.big_view();
    QTRY_VERIFY(big->isVisible());
    QPushButton* edit_anyway = big->note()->action_button();
    edit_anyway->setFocus();
    QTest::keyClick(edit_anyway, Qt::Key_Escape);
    QTest::keyClick(big->note(), Qt::Key_Escape);
    QVERIFY(big->note()->isVisible());
    QVERIFY(edit_anyway->isVisible());
    QTest::mouseClick(edit_anyway, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w->state.input.is_read_only(), 60000);
    QCOMPARE(area_text(w->state.t1), text);
}

void TestBigInput::edit_anyway_is_refused_when_the_editor_cannot_take_it()
{
    const QString text = big_text_of_short_lines();
    upload(text);
    quindle::BigInput* big = w->state.input.big_view();
    QTRY_VERIFY(big->isVisible());
    {
        // The editor would hold the text in some 40 MB.
        const quindle::ScopedMemoryBudget budget(w->state.memory, 4 << 20);
        StderrCapture capture;
        QTest::mouseClick(big->note()->action_button(), Qt::LeftButton);
        QVERIFY(capture.finish().startsWith("quindles-decoder: edit anyway failed: not enough memory"));
    }
    QVERIFY(big->isVisible());
    QVERIFY(!w->state.t1->isVisible());
    QCOMPARE(w->state.input.text(), text);
    const quindle::NoticeBar* bar = quindle::notice_bar_of(w->screen.get());
    QVERIFY(bar && bar->isVisible());
    QVERIFY2(bar->text().startsWith(u"The text stays read-only: "_qs), qPrintable(bar->text()));
    // Its note is back, the way out with it.
    QVERIFY(big->note()->isVisible());
    QVERIFY(big->note()->action_button()->isVisible());
}

void TestBigInput::a_paste_too_big_to_edit_is_shown_read_only_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("read_only");
    const QString long_line = u"w"_qs.repeated(300000);
    QTest::newRow("a short paste") << u"dear "_qs << u"friend"_qs << false;
    QTest::newRow("a long line") << u"dear "_qs << long_line << true;
    // Only together with the typed line is it too long.
    QTest::newRow("a line made too long") << u"x"_qs.repeated(150000) << u"y"_qs.repeated(150000)
                                          << true;
    QTest::newRow("long, in short lines") << u"dear "_qs << u"a line\n"_qs.repeated(30000)
                                          << false;
    QTest::newRow("too many lines") << u"dear\n"_qs << u"\n"_qs.repeated(quindle::editable_lines - 1)
                                    << true;
    // Pasted over a selection from far into one long line to the start of
    // the next: what is left of both joins around the paste.
    QTest::newRow("over a selection joining two long lines")
        << u"x"_qs.repeated(99000) + u'\n' + u"y"_qs.repeated(99000) << u"z"_qs << true;
}

void TestBigInput::a_paste_too_big_to_edit_is_shown_read_only()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(bool, read_only);
    quindle::set_area_text(w->state.t1, typed);
    w->state.t1->moveCursor(QTextCursor::End);
    QString expected = typed + pasted;
    if (QTest::currentDataTag() == QByteArrayLiteral("over a selection joining two long lines")) {
        QTextCursor selection = w->state.t1->textCursor();
        selection.setPosition(98000);
        selection.setPosition(99001 + 1000, QTextCursor::KeepAnchor);
        w->state.t1->setTextCursor(selection);
        expected = typed.left(98000) + pasted + typed.mid(99001 + 1000);
    }
    QGuiApplication::clipboard()->setText(pasted);
    w->state.t1->setFocus();

    StderrCapture capture;
    QTest::keyClick(w->state.t1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(capture.finish(), QByteArray());

    QCOMPARE(w->state.input.is_read_only(), read_only);
    QCOMPARE(w->state.input.text(), expected);
    QCOMPARE(w->state.input.big_view()->note()->isVisible(), read_only);
}

void TestBigInput::a_paste_the_memory_cannot_take_changes_nothing()
{
    quindle::set_area_text(w->state.t1, u"dear "_qs);
    w->state.t1->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(u"w"_qs.repeated(300000));
    w->state.t1->setFocus();
    {
        const quindle::ScopedMemoryBudget budget(w->state.memory, 4 << 10);
        StderrCapture capture;
        QTest::keyClick(w->state.t1, Qt::Key_V, Qt::ControlModifier);
        const QByteArray printed = capture.finish();
        QVERIFY2(printed.startsWith("quindles-decoder: paste failed: not enough memory"), printed.constData());
    }
    QVERIFY(!w->state.input.is_read_only());
    QCOMPARE(w->state.input.text(), u"dear "_qs);
    const quindle::NoticeBar* bar = quindle::notice_bar_of(w->screen.get());
    QVERIFY(bar && bar->isVisible());
    QVERIFY2(bar->text().startsWith(u"Paste did nothing: "_qs), qPrintable(bar->text()));
}

// The line a paste makes runs from the start of the selection's first line
// to the end of its last; a text kept to the letter beside the editor (CR
// LF) is replaced where the editor's selection is.
void TestBigInput::a_paste_over_a_selection_is_measured_whole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");
    const QString full = u"a"_qs.repeated(quindle::editable_line - 10);
    const QString long_line = u"w"_qs.repeated(300000);
    QTest::newRow("joining a full line to a short one")
        << full + u"\nbb"_qs << int(full.size()) << int(full.size()) + 1
        << u"on the clipboard"_qs << full + u"on the clipboardbb"_qs;
    QTest::newRow("after CR LF lines") << u"one\r\ntwo\r\n"_qs << 8 << 8 << long_line
                                       << u"one\r\ntwo\r\n"_qs + long_line;
    QTest::newRow("over a line between CR LF") << u"a\r\nb\r\nc"_qs << 2 << 3 << long_line
                                               << u"a\r\n"_qs + long_line + u"\r\nc"_qs;
}

void TestBigInput::a_paste_over_a_selection_is_measured_whole()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    quindle::set_area_text(w->state.t1, text);
    QTextCursor cursor = w->state.t1->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    w->state.t1->setTextCursor(cursor);
    QGuiApplication::clipboard()->setText(pasted);
    w->state.t1->setFocus();

    StderrCapture capture;
    QTest::keyClick(w->state.t1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(capture.finish(), QByteArray());
    QVERIFY(w->state.input.is_read_only());
    QCOMPARE(w->state.input.text(), result);
}

// Each way of editing, at a line of the longest length the editor takes or
// between two lines that together would be longer.
void TestBigInput::an_edit_that_makes_a_line_too_long_is_taken_back_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("refused");
    constexpr int longest = int(quindle::editable_line);
    const QString full = u"f"_qs.repeated(longest);
    const QString two = u"a"_qs.repeated(60000) + u'\n' + u"b"_qs.repeated(60000);
    QTest::newRow("typing in a full line") << full << 500 << 500 << u"y"_qs << true;
    QTest::newRow("typing in a line one short") << full.left(longest - 1) << 500 << 500 << u"y"_qs << false;
    QTest::newRow("Enter in a full line") << full << 500 << 500 << u"Enter"_qs << false;
    QTest::newRow("Delete joining two lines") << two << 60000 << 60000 << u"Delete"_qs << true;
    QTest::newRow("Backspace joining two lines") << two << 60001 << 60001 << u"Backspace"_qs << true;
    QTest::newRow("Backspace joining short lines") << two.left(90000) << 60001 << 60001 << u"Backspace"_qs << false;
    QTest::newRow("typing over a selection of both") << two << 50000 << 60011 << u"y"_qs << true;
    QTest::newRow("Ctrl+X of a selection of both") << two << 50000 << 60011 << u"Ctrl+X"_qs << true;
    QTest::newRow("Cut in the menu") << two << 50000 << 60011 << u"Cut"_qs << true;
    QTest::newRow("Delete in the menu") << two << 50000 << 60011 << u"Delete in the menu"_qs << true;
    QTest::newRow("Cut in the menu, short lines") << two << 20000 << 90000 << u"Cut"_qs << false;
    QTest::newRow("input method text in a full line") << full << 500 << 500 << u"input method"_qs << true;
    // Keys whose text the editor types though it is no printable QChar.
    QTest::newRow("a key typing a pair in a full line") << full << 500 << 500 << u"\U0001F600"_qs << true;
    QTest::newRow("a key typing private use in a full line") << full << 500 << 500 << u"\uE000"_qs << true;
    QTest::newRow("Ctrl+keypad 5 in a full line") << full << 500 << 500 << u"Ctrl+keypad 5"_qs << true;
    QTest::newRow("Shift+Enter in a full line") << full << 500 << 500 << u"Shift+Enter"_qs << true;
    // An input method may replace text around the cursor, and nothing else.
    QTest::newRow("input method joining two lines") << two << 60001 << 60001 << u"input method join"_qs << true;
    QTest::newRow("input method replacing in a full line") << full << 500 << 500 << u"input method replace"_qs << false;
}

void TestBigInput::an_edit_that_makes_a_line_too_long_is_taken_back()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, edit);
    QFETCH(bool, refused);
    // A first short line takes an earlier edit, which must stay undoable.
    const QString start = u"start\n"_qs;
    quindle::InputEditor* editor = w->state.t1;
    quindle::set_area_text(editor, start + text);
    editor->setFocus();
    editor->moveCursor(QTextCursor::Start);
    QTest::keyClick(editor, Qt::Key_Z);
    const QString before = u"z"_qs + start + text;
    QCOMPARE(area_text(editor), before);
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(1 + start.size() + from);
    cursor.setPosition(1 + start.size() + to, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    QGuiApplication::clipboard()->setText(u"on the clipboard"_qs);

    StderrCapture capture;
    if (edit == u"Enter")
        QTest::keyClick(editor, Qt::Key_Return);
    else if (edit == u"Delete")
        QTest::keyClick(editor, Qt::Key_Delete);
    else if (edit == u"Backspace")
        QTest::keyClick(editor, Qt::Key_Backspace);
    else if (edit == u"Ctrl+X")
        QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    else if (edit == u"input method") {
        QInputMethodEvent typed_in(QString(), {});
        typed_in.setCommitString(u"\u00e9"_qs);
        QApplication::sendEvent(editor, &typed_in);
    } else if (edit == u"input method join" || edit == u"input method replace") {
        // Deleting the line end before the cursor, or the character.
        QInputMethodEvent typed_in(QString(), {});
        typed_in.setCommitString(edit.endsWith(u"join") ? QString() : u"\u00e9"_qs, -1, 1);
        QApplication::sendEvent(editor, &typed_in);
    } else if (edit == u"Ctrl+keypad 5") {
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_5, u"5"_qs,
                            Qt::ControlModifier | Qt::KeypadModifier);
    } else if (edit == u"Shift+Enter") {
        QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
    } else if (edit.size() <= 2 && !edit.front().isPrint()) {
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, edit, Qt::NoModifier);
    } else if (edit == u"Cut" || edit == u"Delete in the menu") {
        // The real menu, answered from inside its own event loop.
        const SeenMenu menu =
            choose_in_context_menu(editor->viewport(), edit == u"Cut" ? u"Cu&t"_qs : u"Delete"_qs);
        QVERIFY(menu.seen);
        QVERIFY(menu.closed);
    } else {
        QTest::keyClicks(editor, edit);
    }
    const QByteArray printed = capture.finish();

    if (!refused) {
        QVERIFY(area_text(editor) != before);
        QCOMPARE(printed, QByteArray());
        return;
    }
    QCOMPARE(area_text(editor), before);
    QVERIFY2(printed.startsWith("quindles-decoder: edit failed: a line would have "), printed.constData());
    QVERIFY2(shown_notice(w->screen.get()).endsWith(u"Nothing was changed."_qs),
             qPrintable(shown_notice(w->screen.get())));
    QCOMPARE(QGuiApplication::clipboard()->text(), u"on the clipboard"_qs);
    QVERIFY(!w->state.input.is_read_only());
    // Only the refused edit was taken back, and it is not there to redo.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(area_text(editor), start + text);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(area_text(editor), before);
    QVERIFY(!editor->document()->isRedoAvailable());
}

// The move into the editor runs a slice at a time: between slices the
// window answers, the commands read the text from the view, and the move can
// be cancelled or overtaken by a new text.
void TestBigInput::edit_anyway_runs_while_the_window_answers_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing") << QString();
    QTest::newRow("Cancel") << u"Cancel"_qs;
    QTest::newRow("another file loaded") << u"load"_qs;
}

void TestBigInput::edit_anyway_runs_while_the_window_answers()
{
    QFETCH(QString, meanwhile);
    const QString text = big_text_of_short_lines();
    upload(text);
    quindle::BigInput* big = w->state.input.big_view();
    QTRY_VERIFY(big->isVisible());
    QTest::mouseClick(big->note()->action_button(), Qt::LeftButton);

    quindle::ProgressStrip* strip = w->state.progress_strip;
    QVERIFY(strip && strip->isVisible());
    QCOMPARE(strip->what(), u"Moving the text into the editor"_qs);
    QVERIFY(strip->cancel_button()->isVisible());
    // One slice, and the window is back to its events.
    QCoreApplication::processEvents();
    QVERIFY(strip->bar()->value() > 0);
    QVERIFY(strip->bar()->value() < strip->bar()->maximum());
    QVERIFY(w->state.input.is_filling_editor());
    // The editor shows the text from the first slice on, read-only until
    // it holds all of it.
    QVERIFY(w->state.t1->isVisible());
    QVERIFY(w->state.t1->isReadOnly());
    QVERIFY(!big->isVisible());
    QVERIFY(w->state.input.is_read_only());
    QTest::keyClicks(w->state.t1, u"typed"_qs);
    // The commands work on the whole text meanwhile.
    w->state.key_entry->setText(u"7"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QCOMPARE(area_text(w->state.t2), cipher::shift_by_key(text, {7}, cipher::Direction::Forward));
    QCOMPARE(w->state.input.text(), text);

    if (meanwhile == u"Cancel") {
        QTest::mouseClick(strip->cancel_button(), Qt::LeftButton);
        QVERIFY(!strip->isVisible());
        QVERIFY(big->isVisible());
        QVERIFY(!w->state.t1->isVisible());
        QCOMPARE(w->state.input.text(), text);
        QVERIFY(big->note()->action_button()->isVisible());
        QVERIFY(w->state.t1->document()->isEmpty());
    } else if (meanwhile == u"load") {
        upload(u"a small text"_qs);
        QVERIFY(!strip->isVisible());
        QVERIFY(w->state.t1->isVisible());
        QVERIFY(!w->state.t1->isReadOnly());
        QCOMPARE(w->state.input.text(), u"a small text"_qs);
        QVERIFY(big->view()->text().isEmpty());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!w->state.input.is_read_only(), 60000);
        QVERIFY(!big->isVisible());
        QVERIFY(!strip->isVisible());
        QVERIFY(!w->state.t1->isReadOnly());
        QCOMPARE(area_text(w->state.t1), text);
        QVERIFY(big->view()->text().isEmpty());
    }
    QTest::qWait(50);
    QVERIFY(!w->state.input.is_filling_editor());
    QVERIFY(!strip->isVisible());
}

// A step over a big text shows what it does in the strip, drawn while the
// step runs; a small one does not.
void TestBigInput::long_steps_show_their_progress()
{
    quindle::ProgressStrip* strip = w->state.progress_strip;
    QVERIFY(strip);
    QStringList shown;
    QList<int> values;
    struct Watch : QObject {
        std::function<void(QObject*, QEvent*)> seen;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            seen(object, event);
            return false;
        }
    } watch;
    watch.seen = [&](QObject* object, QEvent* event) {
        if (object == strip && event->type() == QEvent::Show)
            shown << strip->what();
        if (object == strip->bar() && event->type() == QEvent::Paint)
            values << strip->bar()->value();
    };
    strip->installEventFilter(&watch);
    strip->bar()->installEventFilter(&watch);

    upload(u"small text\n"_qs);
    w->state.key_entry->setText(u"42"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QCOMPARE(shown, QStringList());

    // Small, but in a script whose letters change shape: slow to wrap. The
    // output shows its first rows at once and gets the rest from a thread:
    // Encode is quick.
    const QString arabic = u"\u0645\u0631\u062D\u0628\u0627 "_qs;
    upload(arabic.repeated(quindle::slow_text_units / quindle::shaped_unit_cost / 5 + 1));
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QCOMPARE(shown, (QStringList{u"Loading loaded.txt"_qs}));
    shown.clear();

    const QString text = u"a line of the big text\n"_qs.repeated(quindle::slow_text_units / 23 + 1);
    upload(text);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QTest::mouseClick(w->button("btn3"), Qt::LeftButton);
    quindle::write_chosen_area(w->state, false, dir->filePath(u"saved.txt"_qs));
    QCOMPARE(shown, (QStringList{u"Loading loaded.txt"_qs, u"Encoding"_qs, u"Decoding"_qs,
                                 u"Saving saved.txt"_qs}));
    QVERIFY(values.contains(1000));
    QVERIFY(std::any_of(values.begin(), values.end(), [](int value) { return value > 0 && value < 1000; }));
    QVERIFY(!strip->isVisible());
}

// Slices end after a line feed where there is one, and never inside CR LF
// or a surrogate pair; the text comes back to the letter.
void TestBigInput::a_fill_in_slices_keeps_every_character_data()
{
    QTest::addColumn<QString>("text");
    const qsizetype slice = 64 * 1024;
    const QString before_edge = u"x"_qs.repeated(slice - 1);
    QTest::newRow("CR LF across a slice edge") << before_edge + u"\r\nnext line\r\n"_qs;
    QTest::newRow("CR alone at a slice edge") << before_edge + u"\rnext"_qs;
    QTest::newRow("a pair across a slice edge") << before_edge + u"\U0001F600 after"_qs;
    QTest::newRow("paragraph separators") << (u"a\u2029b\r"_qs + before_edge).repeated(3);
    QTest::newRow("short lines") << u"line\n"_qs.repeated(3 * slice / 5);
    QTest::newRow("empty") << QString();
}

void TestBigInput::a_fill_in_slices_keeps_every_character()
{
    QFETCH(QString, text);
    quindle::InputEditor* editor = w->state.t1;
    QTest::keyClicks(editor, u"typed before"_qs);
    {
        quindle::AreaFiller filler(editor, text);
        QVERIFY(editor->document()->isEmpty());
        int slices = 0;
        // One slice each time.
        while (!filler.fill_for(0))
            ++slices;
        QVERIFY(slices <= 3 * text.size() / (64 * 1024) + 1);
    }
    QCOMPARE(area_text(editor), text);
    // The document itself as one insert makes it: a CR LF cut in two would
    // be two line ends there.
    QTextDocument at_once;
    QTextCursor(&at_once).insertText(text);
    QCOMPARE(editor->document()->toRawText(), at_once.toRawText());
    QVERIFY(!editor->document()->isUndoAvailable());
    // A filler dropped before it is done leaves the area empty.
    {
        quindle::AreaFiller filler(editor, text + text);
        filler.fill_for(0);
    }
    QVERIFY(editor->document()->isEmpty());
}

// Deleting a big text, or bringing it back, takes seconds in the editor.
void TestBigInput::long_edits_show_the_busy_cursor()
{
    quindle::InputEditor* editor = w->state.t1;
    QList<bool> busy; // at each change of the text
    connect(editor->document(), &QTextDocument::contentsChange, this,
            [&] { busy << (QGuiApplication::overrideCursor() != nullptr); });
    const auto edit = [&](const QKeySequence& keys) {
        busy.clear();
        QTest::keySequence(editor, keys);
        return busy;
    };
    editor->setFocus();
    quindle::set_area_text(editor, u"short lines\n"_qs.repeated(400000));
    editor->selectAll();
    QCOMPARE(edit(QKeySequence::Delete), QList<bool>{true});
    QCOMPARE(edit(QKeySequence::Undo), QList<bool>{true});
    QCOMPARE(edit(QKeySequence::Redo), QList<bool>{true});
    QCOMPARE(edit(QKeySequence(Qt::Key_A)), QList<bool>{false});
    quindle::set_area_text(editor, u"a small text"_qs);
    editor->selectAll();
    QCOMPARE(edit(QKeySequence::Delete), QList<bool>{false});
}


// The pointer, moved and pressed through the X server, drags a selection
// across a line end to another line: taking it away would join the lines
// around it into one longer than the editor takes.
void TestBigInput::a_drag_moving_text_keeps_lines_to_the_limit()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("a real drag needs an X server");
    const QString xdotool = QStandardPaths::findExecutable(u"xdotool"_qs);
    QVERIFY2(!xdotool.isEmpty(), "xdotool is missing: scripts/install-deps installs it");
    const QString text = u"a"_qs.repeated(quindle::editable_line - 10) + u"\n"_qs
        + u"b"_qs.repeated(30) + u"\ntarget line\n"_qs;
    quindle::InputEditor* editor = w->state.t1;
    quindle::set_area_text(editor, text);
    w->screen->move(0, 0);
    w->screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->screen.get()));
    QTextCursor cursor = editor->textCursor();
    const int line_end = int(quindle::editable_line - 10);
    cursor.setPosition(line_end - 5);
    cursor.setPosition(line_end + 6, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
    QCoreApplication::processEvents();
    QTextCursor on_selection(editor->document());
    on_selection.setPosition(line_end + 3);
    QTextCursor on_target(editor->document());
    on_target.setPosition(line_end + 1 + 30 + 1 + 4);
    const QPoint from = editor->viewport()->mapToGlobal(editor->cursorRect(on_selection).center());
    const QPoint to = editor->viewport()->mapToGlobal(editor->cursorRect(on_target).center());
    const auto at = [](QPoint point) {
        return QStringList{u"mousemove"_qs, QString::number(point.x()), QString::number(point.y())};
    };
    StderrCapture capture;
    QProcess pointer;
    pointer.start(xdotool, at(from) + QStringList{u"mousedown"_qs, u"1"_qs, u"sleep"_qs, u"0.3"_qs}
                               + at(from + QPoint(0, 10)) + QStringList{u"sleep"_qs, u"0.3"_qs}
                               + at(to) + QStringList{u"sleep"_qs, u"0.3"_qs, u"mouseup"_qs, u"1"_qs});
    QVERIFY(pointer.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(pointer.state() == QProcess::NotRunning, 15000);
    QTest::qWait(300);
    const QByteArray printed = capture.finish();
    QCOMPARE(area_text(editor), text);
    QVERIFY2(printed.startsWith("quindles-decoder: edit failed: a line would have "), printed.constData());
}

// The editor finds Undo, Redo, Cut and Delete in Qt's standard context menu
// by object names that Qt does not document: a Qt that renames one would
// let that entry bypass the line limit and the busy cursor unseen.
void TestBigInput::the_context_menu_has_the_actions_the_editor_takes_over_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"edit-undo", "edit-redo", "edit-cut", "edit-delete"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestBigInput::the_context_menu_has_the_actions_the_editor_takes_over()
{
    QFETCH(QString, name);
    quindle::InputEditor* editor = w->state.t1;
    quindle::set_area_text(editor, u"some text"_qs);
    editor->selectAll();
    const std::unique_ptr<QMenu> menu(editor->context_menu(QPoint()));
    QVERIFY(menu);
    QVERIFY2(menu->findChild<QAction*>(name), qPrintable(name));
}

QTEST_MAIN(TestBigInput)
#include "tst_big_input.moc"
