// What a desktop user expects beyond the mouse: shortcuts, the Tab order,
// the Escape and Enter keys, names for screen readers, and sharp icons at a
// scale factor of 2.
#include "gui_helpers.h"

#include "area_text.h"
#include "input_editor.h"
#include "start_up.h"
#include "text_view.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <memory>

using quindle::area_text;
using quindle::set_area_text;

class TestDesktop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void shortcuts_work_from_every_widget_data();
    void shortcuts_work_from_every_widget();
    void commands_added_later_have_their_shortcuts_in_the_key_field_data();
    void commands_added_later_have_their_shortcuts_in_the_key_field();
    void tab_runs_top_left_to_bottom_right();
    void enter_presses_the_focused_button();
    void save_dialog_keys();
    void save_pressed_again_while_it_runs_does_nothing_data();
    void save_pressed_again_while_it_runs_does_nothing();
    void output_can_be_selected_by_keyboard();
    void the_editor_offers_its_selection_as_it_stands();
    void screen_readers_get_names_and_states();
    void icons_are_sharp_at_twice_the_scale();

private:
    std::unique_ptr<TestWindow> w;
};

void TestDesktop::init()
{
    w = std::make_unique<TestWindow>();
    // Asked of the window system, as a click on the window would; on X11
    // without a window manager, Qt sets the input focus itself.
    w->screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->screen.get()));
}

void TestDesktop::cleanup()
{
    w.reset();
}

void TestDesktop::shortcuts_work_from_every_widget_data()
{
    struct Shortcut {
        const char* button;
        Qt::Key key;
        QString tooltip;
    };
    const Shortcut shortcuts[] = {
        {"btn2", Qt::Key_E, u"Encode (Ctrl+E)"_qs},
        {"btn3", Qt::Key_D, u"Decode (Ctrl+D)"_qs},
        {"btn1", Qt::Key_O, u"Upload a text file (Ctrl+O)"_qs},
        {"btn4", Qt::Key_S, u"save (Ctrl+S)"_qs},
        {"btn", Qt::Key_G, u"Generate a key (Ctrl+G)"_qs},
        {"btn5", Qt::Key_Q, u"quit (Ctrl+Q)"_qs},
        // An action of the window rather than a button.
        {"find_key", Qt::Key_K, QString()},
        {"use_as_input", Qt::Key_I, QString()},
    };
    // Every widget of the window that can take the focus. The editors are
    // the ones that matter: they claim line-editing keys for themselves,
    // and which ones depends on the platform (on X11, Ctrl+E in a line edit).
    const char* focused[] = {"key_entry", "t1", "t2", "btn3", "mode_single",
                             "btn2", "btn1", "btn4", "btn", "mode_multi", "btn5"};

    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QByteArray>("focused");
    for (const Shortcut& shortcut : shortcuts) {
        for (const char* widget : focused) {
            QTest::addRow("Ctrl+%c from %s", char(shortcut.key), widget)
                << QByteArray(shortcut.button) << int(shortcut.key) << shortcut.tooltip
                << QByteArray(widget);
        }
    }
}

void TestDesktop::shortcuts_work_from_every_widget()
{
    QFETCH(QByteArray, button);
    QFETCH(int, key);
    QFETCH(QString, tooltip);
    QFETCH(QByteArray, focused);

    // A button's shortcut clicks it at once, whatever has the focus, with
    // no wait for a shown press.
    int presses = 0;
    std::unique_ptr<QSignalSpy> clicks;
    if (QPushButton* target = w->button(button.constData())) {
        QCOMPARE(target->toolTip(), tooltip);
        connect(target, &QPushButton::pressed, target, [&] { ++presses; });
        clicks = std::make_unique<QSignalSpy>(target, &QPushButton::clicked);
    } else {
        auto* action = w->screen->findChild<QAction*>(QString::fromLatin1(button));
        QVERIFY2(action, button.constData());
        connect(action, &QAction::triggered, action, [&] { ++presses; });
    }
    set_area_text(w->state.t1, u"abc"_qs);
    w->state.key_entry->setText(u"1"_qs);
    // At the start of the field and the area, where the line-editing keys
    // (end of line, delete a character, delete to the end) would show.
    w->state.key_entry->setCursorPosition(0);
    w->state.t1->moveCursor(QTextCursor::Start);

    QWidget* from = w->screen->findChild<QWidget*>(QString::fromLatin1(focused));
    QVERIFY(from);
    from->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), from);
    // The file dialog that Upload opens is closed again.
    const auto modal = on_next_modal([](QWidget* widget) { QTest::keyClick(widget, Qt::Key_Escape); });
    QTest::keyClick(from, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(presses, 1);
    if (clicks)
        QCOMPARE(clicks->count(), 1);
    for (QDialog* dialog : w->screen->findChildren<QDialog*>(u"save_dialog"_qs))
        dialog->close();

    // The key reached neither the field nor the area (which Use as input
    // fills with the output).
    QCOMPARE(area_text(w->state.t1), button == "use_as_input" ? area_text(w->state.t2) : u"abc"_qs);
    if (key != Qt::Key_G)
        QCOMPARE(w->state.key_entry->text(), u"1"_qs);
}

void TestDesktop::commands_added_later_have_their_shortcuts_in_the_key_field_data()
{
    QTest::addColumn<bool>("as_button");
    QTest::newRow("a button") << true;
    QTest::newRow("an action of the window") << false;
}

void TestDesktop::commands_added_later_have_their_shortcuts_in_the_key_field()
{
    QFETCH(bool, as_button);
    // A key that X11 line edits take for themselves (delete to the start of
    // the line), and that no command of the window has yet.
    const QKeySequence shortcut(Qt::CTRL | Qt::Key_U);
    int presses = 0;
    if (as_button) {
        auto* button = new QPushButton(u"New command"_qs, w->screen->findChild<QFrame*>(u"left_bar"_qs));
        button->setShortcut(shortcut);
        button->show();
        connect(button, &QPushButton::clicked, button, [&] { ++presses; });
    } else {
        auto* action = new QAction(u"New command"_qs, w->screen.get());
        action->setShortcut(shortcut);
        w->screen->addAction(action);
        connect(action, &QAction::triggered, action, [&] { ++presses; });
    }
    w->state.key_entry->setText(u"12"_qs);
    w->state.key_entry->setFocus();
    QTRY_VERIFY(w->state.key_entry->hasFocus());

    QTest::keyClick(w->state.key_entry, Qt::Key_U, Qt::ControlModifier);
    QTRY_COMPARE(presses, 1);
    QCOMPARE(w->state.key_entry->text(), u"12"_qs);
}

void TestDesktop::tab_runs_top_left_to_bottom_right()
{
    const QList<QWidget*> expected = {
        w->button("btn3"),
        w->button("btn2"),
        w->button("btn1"),
        w->button("btn4"),
        w->button("btn"),
        w->screen->findChild<QRadioButton*>(u"mode_single"_qs),
        w->button("btn5"),
        w->state.key_entry,
        w->state.t1,
        w->state.t2,
    };
    expected.first()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), expected.first());
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QWidget* from = QApplication::focusWidget();
        if (from == w->state.t1) {
            // Tab types a tab into the input area; the focus chain goes on.
            QWidget* next = from->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible())
                next = next->nextInFocusChain();
            QCOMPARE(next, expected[i]);
            next->setFocus();
            continue;
        }
        QTest::keyClick(from, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), expected[i]);
    }
    // And Tab leaves the output area, where nothing can be typed.
    QTest::keyClick(w->state.t2, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), expected.first());
}

void TestDesktop::enter_presses_the_focused_button()
{
    set_area_text(w->state.t1, u"abc"_qs);
    w->state.key_entry->setText(u"2"_qs);
    w->button("btn2")->setFocus();
    QTest::keyClick(w->button("btn2"), Qt::Key_Return);
    QTRY_COMPARE(area_text(w->state.t2), u"cde"_qs);
}

void TestDesktop::save_dialog_keys()
{
    QTest::mouseClick(w->button("btn4"), Qt::LeftButton);
    QPointer<QDialog> dialog = w->screen->findChild<QDialog*>(u"save_dialog"_qs);
    QVERIFY(dialog);
    dialog->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog.data());

    const QList<QWidget*> expected = {
        dialog->findChild<QRadioButton*>(u"save_output"_qs),
        dialog->findChild<QCheckBox*>(u"chk"_qs),
        dialog->findChild<QPushButton*>(u"bt1"_qs),
    };
    expected.first()->setFocus();
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), expected[i]);
    }
    // Within the pair of radio buttons, the arrow keys move.
    expected.first()->setFocus();
    QTest::keyClick(expected.first(), Qt::Key_Down);
    QTRY_VERIFY(dialog->findChild<QRadioButton*>(u"save_input"_qs)->isChecked());

    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(dialog.isNull());
}

void TestDesktop::save_pressed_again_while_it_runs_does_nothing_data()
{
    QTest::addColumn<bool>("in_saved_box");
    QTest::newRow("while the file dialog is open") << false;
    QTest::newRow("while the Saved box is open") << true;
}

void TestDesktop::save_pressed_again_while_it_runs_does_nothing()
{
    QFETCH(bool, in_saved_box);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"out.txt"_qs);

    QTest::mouseClick(w->button("btn4"), Qt::LeftButton);
    QPointer<QDialog> dialog = w->screen->findChild<QDialog*>(u"save_dialog"_qs);
    QVERIFY(dialog);
    auto* save = dialog->findChild<QPushButton*>(u"bt1"_qs);
    // As a screen reader presses: modality does not stop it.
    const auto press = [save] {
        QAccessible::queryAccessibleInterface(save)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    };

    // From the second press on, whatever file dialog or box comes is answered.
    const auto first_answer = in_saved_box ? answer_next_file_dialog(path) : nullptr;
    std::unique_ptr<SeenFileDialog> later_answer;
    std::unique_ptr<SeenBox> saved;
    int presses = 0;
    connect(save, &QPushButton::released, save, [&] {
        if (++presses != 2)
            return;
        later_answer = answer_next_file_dialog(path, true);
        saved = close_next_message_box();
    });
    const auto second_press = on_next_modal([&](QWidget*) { press(); }, [&](QWidget* modal) {
        return in_saved_box ? modal->windowTitle() == u"Saved"_qs
                            : qobject_cast<QFileDialog*>(modal) != nullptr;
    });
    press();

    QTRY_VERIFY(second_press->ran);
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(presses, 2);
    // One file dialog came, the first press's.
    QCOMPARE(in_saved_box ? first_answer->seen : later_answer->seen, true);
    if (in_saved_box)
        QVERIFY(!later_answer->seen);
    QVERIFY(saved && saved->seen);
    QCOMPARE(saved->text, u"File saved successfully!"_qs);
    // The second press opened nothing that is still waiting.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("output here"));
}

void TestDesktop::output_can_be_selected_by_keyboard()
{
    w->state.t2->setFocus();
    QTRY_VERIFY(w->state.t2->hasFocus());
    QTest::keyClick(w->state.t2, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(w->state.t2->selected_text(), u"output here"_qs);
    QTest::keyClick(w->state.t2, Qt::Key_Delete);
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);
}

// The primary selection is the text selected when another program asks for
// it, read from the editor then; the clipboard holds what was copied.
void TestDesktop::the_editor_offers_its_selection_as_it_stands()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("this platform has no primary selection");
    quindle::InputEditor* editor = w->state.t1;
    set_area_text(editor, u"alpha beta\ngamma"_qs);
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_End, Qt::ShiftModifier);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), u"alpha beta"_qs);

    // Text typed into the selected stretch elsewhere is part of it.
    QTextCursor elsewhere(editor->document());
    elsewhere.setPosition(5);
    elsewhere.insertText(u"!"_qs);
    QCOMPARE(clipboard->text(QClipboard::Selection), u"alpha! beta"_qs);

    // Copied text stays as it was copied.
    QTest::keySequence(editor, QKeySequence::Copy);
    QCOMPARE(clipboard->text(QClipboard::Clipboard), u"alpha! beta"_qs);
    elsewhere.insertText(u"?"_qs);
    QCOMPARE(clipboard->text(QClipboard::Clipboard), u"alpha! beta"_qs);

    // A middle click pastes it where the click is, which moves the cursor away.
    QTextCursor end(editor->document());
    end.movePosition(QTextCursor::End);
    QTest::mouseClick(editor->viewport(), Qt::MiddleButton, {}, editor->cursorRect(end).center() + QPoint(4, 0));
    QCOMPARE(area_text(editor), u"alpha!? beta\ngammaalpha!? beta"_qs);

    // Deleting the selected text takes the offer back.
    QTextCursor first_line(editor->document());
    first_line.setPosition(0);
    first_line.setPosition(12, QTextCursor::KeepAnchor);
    editor->setTextCursor(first_line);
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), u"alpha!? beta"_qs);
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(area_text(editor), u"\ngammaalpha!? beta"_qs);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QString());
}

void TestDesktop::screen_readers_get_names_and_states()
{
    const auto name_of = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    QCOMPARE(name_of(w->state.t1), u"input text"_qs);
    QCOMPARE(name_of(w->state.t2), u"output text"_qs);
    QCOMPARE(name_of(w->state.key_entry), u"key"_qs);
    QCOMPARE(name_of(w->button("btn2")), u"Encode"_qs);
    QCOMPARE(name_of(w->screen->findChild<QRadioButton*>(u"mode_multi"_qs)), u"Multi digit key"_qs);
    QVERIFY(QAccessible::queryAccessibleInterface(w->state.t2)->state().readOnly);
    QVERIFY(!QAccessible::queryAccessibleInterface(w->state.t1)->state().readOnly);

    // A screen reader presses Encode through its action interface.
    set_area_text(w->state.t1, u"abc"_qs);
    w->state.key_entry->setText(u"1"_qs);
    QAccessibleInterface* encode = QAccessible::queryAccessibleInterface(w->button("btn2"));
    QVERIFY(encode->actionInterface());
    encode->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(area_text(w->state.t2), u"bcd"_qs);
}

void TestDesktop::icons_are_sharp_at_twice_the_scale()
{
    // The real icon files, read the way start-up reads them.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QUINDLE_ICONS "/..")));
    quindle::ProgramState state;
    const auto screen = quindle::start_up(state);
    QDir::setCurrent(previous);

    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    QCOMPARE(screen->devicePixelRatio(), qreal(2));
    QCOMPARE(screen->findChild<QFrame*>(u"left_bar"_qs)->width(), 220);
    QCOMPARE(screen->findChild<QFrame*>(u"top_bar"_qs)->height(), 40);
    // The pictures, read on a thread of their own, reach every button of the column.
    for (QPushButton* button : screen->findChild<QFrame*>(u"left_bar"_qs)->findChildren<QPushButton*>())
        QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
    QCOMPARE(screen->findChild<QFrame*>(u"left_bar"_qs)->findChildren<QPushButton*>().size(), 6);
    for (QPushButton* button : screen->findChildren<QPushButton*>()) {
        if (button->icon().isNull())
            continue; // a notice's action button, with words only
        const QPixmap pixmap = button->icon().pixmap(button->iconSize(), qreal(2));
        QCOMPARE(pixmap.width(), button->iconSize().width() * 2);
        // Drawn at that size, not scaled up: the PNG holds at least as many pixels.
        QVERIFY(button->icon().availableSizes().value(0).width() >= pixmap.width());
    }
}

int main(int argc, char** argv)
{
    // Twice the scale, as on a high-density screen.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
