// The inline notice bar: where it sits, what it says, how it goes away, and
// that a screen reader hears it. Driven through the real buttons and keys.
#include "gui_helpers.h"

#include "area_text.h"
#include "cipher.h"
#include "failure.h"
#include "notice_bar.h"
#include "progress_strip.h"
#include "run_command.h"
#include "text_view.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>

#include <new>
#include <stdexcept>
#include <stdexcept>

using quindle::area_text;
using quindle::NoticeBar;
using quindle::NoticeKind;
using quindle::notice_bar_of;
using quindle::set_area_text;

namespace {

const QString no_digit = u"The key holds no digit. Type digits, for example 31415."_qs;

} // namespace

class TestNotices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void failure_shows_between_the_strip_and_the_input();
    void notice_closes_by_mouse_and_by_keyboard_data();
    void notice_closes_by_mouse_and_by_keyboard();
    void notice_stays_until_a_command_succeeds();
    void words_for_every_exception_data();
    void words_for_every_exception();
    void long_words_wrap_inside_the_bar();
    void long_words_break_between_characters_data();
    void long_words_break_between_characters();
    void information_with_an_action();
    void save_dialog_tells_its_own_failure();
    void screen_readers_hear_the_notice();
    void every_style_sheet_names_real_colours();

private:
    NoticeBar* bar() const { return notice_bar_of(w->screen.get()); }
    void fail_encode();

    std::unique_ptr<TestWindow> w;
};

void TestNotices::init()
{
    w = std::make_unique<TestWindow>();
    // On X11 without a window manager, Qt sets the input focus itself.
    w->screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->screen.get()));
}

void TestNotices::cleanup()
{
    w.reset();
}

void TestNotices::fail_encode()
{
    w->state.key_entry->setText(u"no digits"_qs);
    set_area_text(w->state.t1, u"my words"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
}

void TestNotices::failure_shows_between_the_strip_and_the_input()
{
    auto* top_bar = w->screen->findChild<QFrame*>(u"top_bar"_qs);
    const int input_y = w->state.t1->y();
    const int output_bottom = w->state.t2->geometry().bottom();
    QVERIFY(bar() && !bar()->isVisible());
    const auto windows = QApplication::topLevelWidgets();

    StderrCapture capture;
    fail_encode();
    const QByteArray printed = capture.finish();

    QCOMPARE(printed, QByteArray("quindles-decoder: encode failed: Key must contain digits\n"));
    QVERIFY(bar()->isVisible());
    QCOMPARE(bar()->kind(), NoticeKind::Error);
    QCOMPARE(bar()->text(), no_digit);
    QCoreApplication::processEvents();
    // Under the strip, over the input area, which it pushed down.
    QCOMPARE(bar()->parentWidget(), top_bar->parentWidget());
    QVERIFY(bar()->y() >= top_bar->geometry().bottom());
    QCOMPARE(w->state.t1->y(), bar()->geometry().bottom() + 1);
    QVERIFY(w->state.t1->y() > input_y);
    QCOMPARE(w->state.t2->geometry().bottom(), output_bottom);
    // Nothing else changed, and no window opened.
    QCOMPARE(area_text(w->state.t1), u"my words"_qs);
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);
    QCOMPARE(w->state.key_entry->text(), u"no digits"_qs);
    QCOMPARE(QApplication::topLevelWidgets(), windows);
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // Closed, it gives the room back.
    QTest::mouseClick(bar()->close_button(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!bar()->isVisible());
    QCOMPARE(w->state.t1->y(), input_y);
}

void TestNotices::notice_closes_by_mouse_and_by_keyboard_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << u"mouse"_qs;
    QTest::newRow("Tab to it, Enter") << u"enter"_qs;
    QTest::newRow("Tab to it, Space") << u"space"_qs;
    QTest::newRow("Escape on it") << u"escape"_qs;
}

void TestNotices::notice_closes_by_mouse_and_by_keyboard()
{
    QFETCH(QString, how);
    fail_encode();
    QVERIFY(bar()->isVisible());

    if (how == u"mouse") {
        QTest::mouseClick(bar()->close_button(), Qt::LeftButton);
    } else {
        // The bar's button comes after the key field in the Tab order.
        w->state.key_entry->setFocus();
        QTRY_VERIFY(w->state.key_entry->hasFocus());
        QTest::keyClick(w->state.key_entry, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), bar()->close_button());
        const Qt::Key key = how == u"enter"   ? Qt::Key_Return
                            : how == u"space" ? Qt::Key_Space
                                              : Qt::Key_Escape;
        QTest::keyClick(bar()->close_button(), key);
        // The focus goes on to the input area, not nowhere.
        QTRY_COMPARE(QApplication::focusWidget(), w->state.t1);
    }
    QTRY_VERIFY(!bar()->isVisible());
    QCOMPARE(area_text(w->state.t1), u"my words"_qs);
}

void TestNotices::notice_stays_until_a_command_succeeds()
{
    fail_encode();
    QCOMPARE(bar()->text(), no_digit);

    // A refusal in a message box and a cancelled file dialog did nothing.
    set_area_text(w->state.t1, QString());
    w->state.key_entry->setText(u"12"_qs);
    const auto box = close_next_message_box();
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QVERIFY(box->seen);
    QVERIFY(bar()->isVisible());
    const auto dialog = answer_next_file_dialog(QString());
    QTest::mouseClick(w->button("btn1"), Qt::LeftButton);
    QVERIFY(dialog->seen);
    QVERIFY(bar()->isVisible());

    // A newer failure replaces the notice.
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"gone.txt"_qs);
    quindle::run_command(w->state.notice_bar, "upload", [&] {
        throw quindle::Failure(u"\""_qs + missing + u"\": no such file"_qs, u"gone.txt is missing."_qs);
    });
    QCOMPARE(bar()->text(), u"gone.txt is missing."_qs);

    // The next command that succeeds closes it.
    set_area_text(w->state.t1, u"abc"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QCOMPARE(area_text(w->state.t2), u"bdd"_qs);
    QVERIFY(!bar()->isVisible());

    // A command that succeeds with news of its own keeps that notice.
    fail_encode();
    quindle::run_command(w->state.notice_bar, "decode", [&] {
        quindle::show_notice(w->screen.get(), NoticeKind::Information, u"Key 31415 found."_qs);
    });
    QVERIFY(bar()->isVisible());
    QCOMPARE(bar()->kind(), NoticeKind::Information);
    QCOMPARE(bar()->text(), u"Key 31415 found."_qs);
}

void TestNotices::words_for_every_exception_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("notice");
    const QString unforeseen =
        u"Encode failed unexpectedly. Try again, or start the program from a terminal to see why."_qs;
    QTest::newRow("failure") << 0 << u"\"a.txt\": gone"_qs << u"a.txt is gone. Look for it."_qs;
    QTest::newRow("key without digits") << 1 << u"Key must contain digits"_qs << no_digit;
    QTest::newRow("other invalid argument") << 2 << u"31415 my words"_qs << unforeseen;
    // Told by its type, not its words: a message that happens to match is no key error.
    QTest::newRow("invalid argument in the key error's words")
        << 2 << u"Key must contain digits"_qs << unforeseen;
    QTest::newRow("out of memory") << 3 << u"std::bad_alloc"_qs
                                   << u"Encode failed: there was not enough memory. Close other "
                                      u"programs or use a smaller text."_qs;
    QTest::newRow("runtime error") << 4 << u"31415 my words"_qs << unforeseen;
    QTest::newRow("not an exception") << 5 << u"unknown error"_qs << unforeseen;
    QTest::newRow("failure without words") << 6 << u"\"a.txt\": gone"_qs << unforeseen;
}

void TestNotices::words_for_every_exception()
{
    QFETCH(int, kind);
    QFETCH(QString, line);
    QFETCH(QString, notice);

    StderrCapture capture;
    quindle::run_command(w->state.notice_bar, "encode", [&] {
        switch (kind) {
        case 0: throw quindle::Failure(line, u"a.txt is gone. Look for it."_qs);
        case 1: throw cipher::KeyWithoutDigits();
        case 2: throw std::invalid_argument(line.toStdString());
        case 3: throw std::bad_alloc();
        case 4: throw std::runtime_error(line.toStdString());
        case 5: throw 42;
        case 6: throw quindle::Failure(line, QString());
        }
    });
    const QString printed = QString::fromUtf8(capture.finish());

    QCOMPARE(printed, u"quindles-decoder: encode failed: "_qs + line + u'\n');
    QVERIFY(bar()->isVisible());
    QCOMPARE(bar()->text(), notice);
}

void TestNotices::long_words_wrap_inside_the_bar()
{
    // A file name of 200 letters, in the main window and in a save dialog.
    const QString long_name = QString(200, u'x') + u".txt is not UTF-8 text."_qs;
    QTest::mouseClick(w->button("btn4"), Qt::LeftButton);
    QDialog* dialog = w->screen->findChild<QDialog*>(u"save_dialog"_qs);
    QVERIFY(dialog);
    for (QWidget* window : {w->screen.get(), static_cast<QWidget*>(dialog)}) {
        const QSize size = window->size();
        quindle::show_notice(window, NoticeKind::Error, long_name);
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), size);
        QVERIFY(window->minimumSizeHint().width() <= size.width());
        NoticeBar* shown = notice_bar_of(window);
        QVERIFY(window->rect().contains(QRect(shown->mapTo(window, QPoint()), shown->size())));
        // Broken for the eye only.
        QCOMPARE(shown->text(), long_name);
        QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), long_name);
    }
    dialog->close();
}

void TestNotices::long_words_break_between_characters_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("Latin") << QString(60, u'x');
    // Letters first, so that a run of 24 units ends inside a character.
    QTest::newRow("combining marks") << u"x"_qs + u"e\u0301"_qs.repeated(40);
    QTest::newRow("surrogate pairs") << u"x"_qs + u"\U0001D49C"_qs.repeated(40);
    QTest::newRow("emoji sequences") << u"xx"_qs + u"\U0001F469\u200D\U0001F469\u200D\U0001F467"_qs.repeated(20);
    QTest::newRow("flags") << u"xxx"_qs + u"\U0001F1E9\U0001F1EA"_qs.repeated(30);
}

// The breaks a long word gets never split what is read as one character:
// a letter from its accent, the halves of a flag or a family.
void TestNotices::long_words_break_between_characters()
{
    QFETCH(QString, word);
    quindle::show_notice(w->screen.get(), NoticeKind::Error, word + u".txt is not UTF-8 text."_qs);
    const QString shown = bar()->findChild<QLabel*>(u"notice_text"_qs)->text();
    QString plain;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, bar()->text());
    int breaks = 0;
    for (const QChar c : shown) {
        if (c != QChar(0x200B)) {
            plain += c;
            continue;
        }
        ++breaks;
        clusters.setPosition(plain.size());
        QVERIFY2(clusters.isAtBoundary(), qPrintable(QStringLiteral("a break at %1").arg(plain.size())));
    }
    QCOMPARE(plain, bar()->text());
    QVERIFY(breaks > 0);
}

void TestNotices::information_with_an_action()
{
    int runs = 0;
    quindle::show_notice(w->state.t1, NoticeKind::Information, u"Key 31415 found."_qs,
                         {u"Edit anyway"_qs, [&] { ++runs; }});
    QVERIFY(bar()->isVisible());
    QCOMPARE(bar()->kind(), NoticeKind::Information);
    QVERIFY(bar()->action_button()->isVisible());
    QCOMPARE(bar()->action_button()->text(), u"Edit anyway"_qs);
    QTest::mouseClick(bar()->action_button(), Qt::LeftButton);
    QCOMPARE(runs, 1);
    QVERIFY(!bar()->isVisible());

    // A notice without an action has no button for one; clear_notice closes it.
    quindle::show_notice(w->screen.get(), NoticeKind::Information, u"Just so you know."_qs);
    QVERIFY(bar()->isVisible());
    QVERIFY(!bar()->action_button()->isVisible());
    quindle::clear_notice(w->state.key_entry);
    QVERIFY(!bar()->isVisible());
    QCOMPARE(runs, 1);

    // A window not on screen yet: its notice closes all the same.
    w->screen->hide();
    quindle::show_notice(w->screen.get(), NoticeKind::Information, u"Later."_qs);
    quindle::clear_notice(w->screen.get());
    w->screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->screen.get()));
    QVERIFY(!bar()->isVisible());
}

void TestNotices::save_dialog_tells_its_own_failure()
{
    QTest::mouseClick(w->button("btn4"), Qt::LeftButton);
    QPointer<QDialog> dialog = w->screen->findChild<QDialog*>(u"save_dialog"_qs);
    QVERIFY(dialog);
    NoticeBar* dialog_bar = notice_bar_of(dialog);
    QVERIFY(dialog_bar && dialog_bar != bar());

    const auto windows = QApplication::topLevelWidgets();
    quindle::run_command(quindle::notice_bar_of(dialog), "save", [] {
        throw quindle::Failure(u"\"x.txt\": denied"_qs, u"Could not save x.txt."_qs);
    });
    QCoreApplication::processEvents();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog_bar->isVisible());
    QCOMPARE(dialog_bar->text(), u"Could not save x.txt."_qs);
    QVERIFY(!bar()->isVisible());
    QCOMPARE(QApplication::topLevelWidgets(), windows);
    // Under the dialog's save button, inside the dialog.
    auto* save_button = dialog->findChild<QPushButton*>(u"bt1"_qs);
    QVERIFY(dialog_bar->y() > save_button->geometry().bottom());
    QVERIFY(dialog->rect().contains(dialog_bar->geometry()));

    // Escape on the bar closes the bar, and the dialog stays.
    dialog_bar->close_button()->setFocus();
    QTest::keyClick(dialog_bar->close_button(), Qt::Key_Escape);
    QVERIFY(!dialog_bar->isVisible());
    QVERIFY(dialog->isVisible());
    dialog->close();
}

// The alert itself, and its arrival over the desktop's accessibility bus,
// are checked by tests/accessibility/: offscreen, no assistive technology
// is active and Qt drops accessibility events.
void TestNotices::screen_readers_hear_the_notice()
{
    fail_encode();
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(bar());
    QCOMPARE(notice->role(), QAccessible::AlertMessage);
    QCOMPARE(notice->text(QAccessible::Name), no_digit);
    QCOMPARE(QAccessible::queryAccessibleInterface(bar()->close_button())->text(QAccessible::Name),
             u"Close notice"_qs);
    QCOMPARE(QAccessible::queryAccessibleInterface(bar()->close_button())->role(),
             QAccessible::Button);
}

// The style sheets name shared colours by placeholders; one left unfilled
// would make Qt drop the rule without a word.
void TestNotices::every_style_sheet_names_real_colours()
{
    quindle::show_notice(w->screen.get(), NoticeKind::Information, u"Key 31415 found."_qs);
    quindle::show_notice(w->screen.get(), NoticeKind::Error, u"a.txt is gone."_qs);
    QTest::mouseClick(w->button("btn4"), Qt::LeftButton);
    QDialog* dialog = w->screen->findChild<QDialog*>(u"save_dialog"_qs);
    QVERIFY(dialog);
    // Styled as it shows, not before.
    quindle::ProgressStrip strip(w->screen.get());
    strip.start(u"Encoding"_qs);
    QList<QWidget*> styled = w->screen->findChildren<QWidget*>();
    styled << w->screen.get();
    int sheets = 0;
    for (const QWidget* widget : std::as_const(styled)) {
        const QString sheet = widget->styleSheet();
        sheets += !sheet.isEmpty();
        QVERIFY2(!sheet.contains(u'@'), qPrintable(widget->objectName()));
    }
    // The window, its notice bar, the save dialog and the progress strip.
    QVERIFY2(sheets >= 4, qPrintable(QString::number(sheets)));
}

QTEST_MAIN(TestNotices)
#include "tst_notices.moc"
