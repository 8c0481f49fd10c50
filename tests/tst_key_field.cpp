// The key field in the window: a key written by Generate a key or Find the
// key is one step of the field's undo history; a screen reader gets an
// answer from it, and from a file dialog's name field, wherever it asks; a
// key longer than the field takes is refused with a notice, whichever way
// it comes.
#include "child_process.h"
#include "gui_helpers.h"
#include "whole_text_search.h"

#include "area_text.h"
#include "cipher.h"
#include "key_field.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using quindle::set_area_text;

namespace {

// The find rows need a text from which the key 31415 comes back exactly, digit for digit; a
// shorter one gives the search fewer letters to work with.
const QString plain_text = QStringLiteral(
    "It was the best of evenings for a long walk by the river. The water ran high after the "
    "rain, and the old bridge shook a little under the carts that went over it to the market. "
    "Nobody on the path seemed to mind; they talked of the harvest and of the fair next week.");


// The values of Qt's boundary type, so the word-finding test compares the field with Qt for each
// of them, NoBoundary included.
const QAccessible::TextBoundaryType every_boundary[] = {
    QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary};

// `where` picks the question: -1 the piece before the offset, 0 the piece at it, 1 the piece after
// it. Both the field's interface and the plain Qt search are asked through here, so their answers
// can be compared one to one.
QString piece(const QAccessibleTextInterface& text, int offset, int where,
              QAccessible::TextBoundaryType type, int* start, int* end)
{
    return where < 0 ? text.textBeforeOffset(offset, type, start, end)
        : where > 0  ? text.textAfterOffset(offset, type, start, end)
                     : text.textAtOffset(offset, type, start, end);
}

// Asks `field` what a screen reader asks at the end of its text, in a child
// that a stuck answer cannot keep: empty when every question got the empty
// piece at the end, else what went wrong.
QString ask_at_the_end(QLineEdit* field)
{
    // Fetched before the child is made, so a missing interface is reported plainly and not as a
    // child that died.
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
    if (!text)
        return QStringLiteral("no text interface");
    const int size = int(field->text().size());
    return in_child([&]() -> QString {
        // A boundary search that never returns would hang the whole run. The alarm signal ends the
        // child after ten seconds, and the parent goes on.
        alarm(10);
        // In Qt's text interface -1 stands for the end of the text, so both offsets ask about the
        // same place: for a key of 11 characters each must answer the empty piece [11, 11).
        for (const int offset : {-1, size}) {
            for (const auto type : {QAccessible::WordBoundary, QAccessible::SentenceBoundary}) {
                int start = 0, end = 0;
                const QString found = text->textAtOffset(offset, type, &start, &end);
                if (!found.isEmpty() || start != size || end != size)
                    return QStringLiteral("offset %1, boundary %2: [%3, %4)").arg(offset).arg(int(type))
                        .arg(start).arg(end);
            }
        }
        return QString();
    });
}

} // namespace

// Each test or data row has a window of its own, from init() to cleanup(), so no undo history or
// notice passes from one to the next.
class TestKeyField : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void a_written_key_is_one_undo_step_data();
    void a_written_key_is_one_undo_step();
    void screen_readers_get_an_answer_at_the_end_of_the_key();
    void screen_readers_get_an_answer_at_the_end_of_a_file_name();
    void screen_readers_find_words_as_qt_does_data();
    void screen_readers_find_words_as_qt_does();
    void screen_readers_edit_as_typing_does();
    void a_key_too_long_is_refused_data();
    void a_key_too_long_is_refused();

private:
    // Reads through `w`, so it may be called only while a window exists, after init() has built
    // it.
    QLineEdit* field() const { return w->state.key_entry; }
    // Takes a plain int because the data rows carry the key codes in an int column.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(field(), Qt::Key(key), modifiers);
    }

    std::unique_ptr<TestWindow> w;
};

void TestKeyField::init()
{
    w = std::make_unique<TestWindow>();
    // On X11 without a window manager, Qt sets the input focus itself.
    w->screen->activateWindow();
    // Shortcuts such as Ctrl+G are matched only in the active window, so no key may be sent before
    // the window is active and the field has the focus.
    QVERIFY(QTest::qWaitForWindowActive(w->screen.get()));
    field()->setFocus();
    QTRY_VERIFY(field()->hasFocus());
}

void TestKeyField::cleanup()
{
    w.reset();
}

void TestKeyField::a_written_key_is_one_undo_step_data()
{
    // The command is stored as the letter of its shortcut; the test presses Ctrl with it.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("then_emptied");

    const int generate = Qt::Key_G;
    const int find = Qt::Key_K;
    for (const int command : {generate, find}) {
        const char* name = command == generate ? "generate" : "find";
        QTest::addRow("%s, over an empty field", name) << command << QString() << false;
        QTest::addRow("%s, over a typed key", name) << command << u"2718"_qs << false;
        // The emptying is a step of its own, not one with the written key.
        QTest::addRow("%s, over a key typed, then deleted", name) << command << u"2718"_qs << true;
    }
}

// Over a typed 2718, Find the key runs so: the field holds 2718, then 31415; undo gives 2718, redo
// 31415; a typed 9 gives 314159, one undo 31415 and another 2718.
void TestKeyField::a_written_key_is_one_undo_step()
{
    QFETCH(int, command);
    QFETCH(QString, typed);
    QFETCH(bool, then_emptied);

    // The text is enciphered with five digits, so the window is put in its multi digit mode before
    // the command runs.
    w->screen->findChild<QRadioButton*>(u"mode_multi"_qs)->click();
    set_area_text(w->state.t1,
                  cipher::shift_by_key(plain_text, {3, 1, 4, 1, 5}, cipher::Direction::Forward));
    QTest::keyClicks(field(), typed);
    if (then_emptied) {
        // Emptied by keys, since these go into the undo history. QLineEdit's setText() or a new
        // window would leave nothing to go back to.
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Backspace);
    }
    const QString before = field()->text();

    // A button's shortcut clicks it a moment later.
    press(command, Qt::ControlModifier);
    QTRY_VERIFY(field()->text() != before);
    const QString written = field()->text();
    // Only the find rows have a key known beforehand. For a generated key the test relies on what
    // it read from the field.
    if (command == Qt::Key_K)
        QCOMPARE(written, u"31415"_qs);

    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field()->text(), before);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field()->text(), written);

    // What is typed after it is undone alone.
    press(Qt::Key_End);
    // With the cursor at the end the 9 is appended; elsewhere the comparison with the key followed
    // by 9 would fail.
    QTest::keyClicks(field(), u"9"_qs);
    QCOMPARE(field()->text(), written + u'9');
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field()->text(), written);
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field()->text(), before);
    // Here `before` is empty, so one more step back is left: the first undo takes away the written
    // key, the next brings back 2718.
    if (then_emptied) {
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field()->text(), typed);
    }
}

void TestKeyField::screen_readers_get_an_answer_at_the_end_of_the_key()
{
    QTest::keyClicks(field(), u"31415 92653"_qs);
    QCOMPARE(ask_at_the_end(field()), QString());
    // The window still answers.
    QTest::keyClicks(field(), u"5"_qs);
    QCOMPARE(field()->text(), u"31415 926535"_qs);
}

void TestKeyField::screen_readers_get_an_answer_at_the_end_of_a_file_name()
{
    // Starts as a failure, so a handler that never runs cannot pass for the empty string that
    // means success.
    QString answer = u"no file dialog came"_qs;
    // Set up before the click, because a modal dialog may keep the click from returning until it
    // is closed.
    const auto dialog = on_next_modal(
        [&](QWidget* modal) {
            // This is the object name Qt's own file dialog gives its name field; a native dialog
            // has no such child.
            auto* name = modal->findChild<QLineEdit*>(u"fileNameEdit"_qs);
            if (!name) {
                // Kept in `answer` and compared later: a QVERIFY in the lambda would leave only
                // the lambda, with the dialog still open.
                answer = u"the dialog has no name field"_qs;
            } else {
                QTest::keyClicks(name, u"notes for the trip.txt"_qs);
                answer = ask_at_the_end(name);
            }
            // Sent whether or not the name field was found, so that the dialog closes and the test
            // goes on.
            QTest::keyClick(modal, Qt::Key_Escape);
        },
        [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; });
    QTest::mouseClick(w->button("btn1"), Qt::LeftButton);
    QTRY_VERIFY(dialog->ran);
    QCOMPARE(answer, QString());
}

void TestKeyField::screen_readers_find_words_as_qt_does_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("digits") << u"31415"_qs;
    QTest::newRow("words and a sentence") << u"31 and 41. Then 59 "_qs;
    // Five UTF-16 units: the digit, two halves of one character, a space and a digit. Offset 2
    // falls between the halves, where a search counting whole characters would go astray.
    QTest::newRow("a pair of surrogates") << u"1\U0001F600 2"_qs;
}

void TestKeyField::screen_readers_find_words_as_qt_does()
{
    QFETCH(QString, key);
    field()->setText(key);
    // Offset -2 means the cursor to Qt's text interface, and the loop below counts on the cursor
    // being at 2.
    field()->setCursorPosition(2);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field());
    QCOMPARE(accessible->text(QAccessible::Name), u"key"_qs);
    QCOMPARE(accessible->text(QAccessible::Value), key);
    QVERIFY(accessible->state().editable);
    QAccessibleTextInterface* ours = accessible->textInterface();
    QVERIFY(ours);
    QCOMPARE(ours->characterCount(), int(key.size()));
    QCOMPARE(ours->cursorPosition(), 2);
    // Where the first characters are drawn, and back.
    const QRect first = ours->characterRect(0);
    const QRect second = ours->characterRect(1);
    QVERIFY(QRect(field()->mapToGlobal(QPoint(0, 0)), field()->size()).contains(first.center()));
    QVERIFY(second.left() >= first.right());
    // A point in the left half of the first character, where the nearest gap between characters is
    // 0; nearer its right edge the answer could be 1.
    QCOMPARE(ours->offsetAtPoint(first.center() - QPoint(first.width() / 4, 0)), 0);

    const WholeText qt(key);
    // Up to the last character: at the end itself Qt's search never returns.
    for (int offset = -2; offset < key.size(); ++offset) {
        // -1 means the end of the text, which Qt's search must not be asked about;
        // ask_at_the_end() covers it for the field.
        if (offset == -1)
            continue;
        // The plain search has no cursor, so where the field is asked at -2 the search is asked at
        // 2.
        const int asked = offset == -2 ? 2 : offset;
        for (const QAccessible::TextBoundaryType type : every_boundary) {
            for (int where = -1; where <= 1; ++where) {
                int start = 0, end = 0, qt_start = 0, qt_end = 0;
                const QString found = piece(*ours, offset, where, type, &start, &end);
                QString expected = piece(qt, asked, where, type, &qt_start, &qt_end);
                // Where Qt's own search finds nothing it answers -1; ours
                // answers nothing at the offset asked, never below 0.
                if (qt_start < 0 || qt_end < 0) {
                    // If Qt answers -1 and -1 at offset 0, the field is expected to answer an
                    // empty piece with start and end both 0.
                    expected.clear();
                    qt_start = qt_end = asked;
                }
                if (found != expected || start != qt_start || end != qt_end) {
                    QFAIL(qPrintable(QStringLiteral("offset %1, boundary %2, %3: [%4, %5) against [%6, %7)")
                                         .arg(offset).arg(int(type)).arg(where).arg(start).arg(end)
                                         .arg(qt_start).arg(qt_end)));
                }
            }
        }
    }
}

void TestKeyField::screen_readers_edit_as_typing_does()
{
    QTest::keyClicks(field(), u"2718"_qs);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field());
    QAccessibleEditableTextInterface* editor = accessible->editableTextInterface();
    QVERIFY(editor);
    // The end offset is not included: units 1 and 2 of 2718 go, 99 takes their place and the 8
    // stays, giving 2998.
    editor->replaceText(1, 3, u"99"_qs);
    QCOMPARE(field()->text(), u"2998"_qs);
    editor->deleteText(0, 1);
    QCOMPARE(field()->text(), u"998"_qs);
    // Unlike QLineEdit's own setText(), which clears the undo history, setting the value this way
    // must leave the earlier edits to be undone.
    accessible->setText(QAccessible::Value, u"31415"_qs);
    QCOMPARE(field()->text(), u"31415"_qs);
    // Each edit is a step of the field's undo history.
    for (const QString& before : {u"998"_qs, u"2998"_qs, u"2718"_qs}) {
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field()->text(), before);
    }

    // Both ways of editing must leave a read-only field alone, so the 2718 brought back by the
    // last undo stays.
    field()->setReadOnly(true);
    editor->insertText(0, u"1"_qs);
    accessible->setText(QAccessible::Value, u"1"_qs);
    QCOMPARE(field()->text(), u"2718"_qs);
    QVERIFY(accessible->state().readOnly);
}

void TestKeyField::a_key_too_long_is_refused_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+V") << u"Ctrl+V"_qs;
    QTest::newRow("Shift+Insert") << u"Shift+Insert"_qs;
    QTest::newRow("the context menu's Paste") << u"menu"_qs;
    QTest::newRow("a middle click") << u"middle click"_qs;
    QTest::newRow("a drop") << u"drop"_qs;
    QTest::newRow("an input method") << u"input method"_qs;
    QTest::newRow("typing at the longest") << u"typing"_qs;
}

void TestKeyField::a_key_too_long_is_refused()
{
    QFETCH(QString, way);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The middle click pastes the selection clipboard, which only some platforms have, X11 among
    // them.
    if (way == u"middle click" && !clipboard->supportsSelection())
        QSKIP("this platform has no selection to paste");

    // With what the field holds, one character too many.
    const QString typed = u"12"_qs;
    // With the 16,384 named in the notice, this is 16,383 sevens; after the 12 already typed the
    // key would have 16,385 characters.
    const QString too_long = u"7"_qs.repeated(quindle::longest_key_text - typed.size() + 1);
    QTest::keyClicks(field(), typed);
    // This row fills the field exactly to the longest first, so that a single further keystroke is
    // the one too many.
    if (way == u"typing")
        field()->insert(too_long.left(too_long.size() - 1));
    const QString before = field()->text();

    // Does the step `way` with `text`.
    const auto insert = [&](const QString& text) {
        clipboard->setText(text);
        // Both clipboards get the text, since the keys and the menu paste from one and the middle
        // click from the other.
        if (clipboard->supportsSelection())
            clipboard->setText(text, QClipboard::Selection);
        if (way == u"Ctrl+V") {
            press(Qt::Key_V, Qt::ControlModifier);
        } else if (way == u"Shift+Insert") {
            press(Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == u"menu") {
            QVERIFY(choose_in_context_menu(field(), u"&Paste"_qs).seen);
        } else if (way == u"middle click") {
            QTest::mouseClick(field(), Qt::MiddleButton, {}, field()->rect().center());
        } else if (way == u"drop") {
            QMimeData mime;
            mime.setText(text);
            drop_on(field(), mime, Qt::CopyAction);
        } else if (way == u"input method") {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(field(), &commit);
        } else {
            // One character is enough in a full field; typing all the sevens would only repeat the
            // refusal.
            QTest::keyClicks(field(), text.left(1));
        }
    };

    // The capture spans just the refused step, and ends before the checks so that their own
    // messages are not caught in it.
    StderrCapture capture;
    insert(too_long);
    const QString printed = QString::fromUtf8(capture.finish());
    QCOMPARE(field()->text(), before);
    const QString notice = shown_notice(field());
    QVERIFY2(notice.contains(u"the key field takes keys of up to 16,384. Nothing was changed."_qs),
             qPrintable(notice));
    QVERIFY2(printed.contains(u"more than the 16384 the key field takes"_qs), qPrintable(printed));
    // The line on standard error may tell the length but not the key: three sevens in a row would
    // mean that some of it was printed.
    QVERIFY(!printed.contains(u"777"_qs));

    // Up to the longest, the step is taken.
    if (way != u"typing") {
        // One seven fewer makes exactly 16,384 with the 12, which shows that the limit itself is
        // allowed.
        insert(too_long.left(too_long.size() - 1));
        QCOMPARE(field()->text().size(), quindle::longest_key_text);
    }
}

QTEST_MAIN(TestKeyField)
#include "tst_key_field.moc"
