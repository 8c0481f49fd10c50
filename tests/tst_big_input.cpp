// A loaded text too big to edit: shown read-only with a note, enciphered
// and saved as any text, and moved into the editor by "Edit anyway".
#include "gui_helpers.h"

#include "area_text.h"
#include "big_input.h"
#include "cipher.h"
#include "notice_bar.h"
#include "save_dialog.h"
#include "text_view.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using quindle::area_text;

class TestBigInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void big_text_is_read_only_until_edit_anyway_data();
    void big_text_is_read_only_until_edit_anyway();
    void a_text_that_fits_goes_back_to_the_editor();
    void escape_leaves_the_note();
    void edit_anyway_is_refused_when_the_editor_cannot_take_it();
    void a_paste_too_big_to_edit_is_shown_read_only_data();
    void a_paste_too_big_to_edit_is_shown_read_only();
    void a_paste_the_memory_cannot_take_changes_nothing();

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

void TestBigInput::big_text_is_read_only_until_edit_anyway_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ten million characters of short lines")
        << u"Attack at dawn, \u00e9t\u00e9 \U0001F600 \u05E9\u05DC\u05D5\u05DD.\n"_qs.repeated(10 * 1024 * 1024 / 28 + 1);
    QTest::newRow("one line of 300 000 characters") << u"abc xyz "_qs.repeated(300000 / 8);
}

void TestBigInput::big_text_is_read_only_until_edit_anyway()
{
    QFETCH(QString, text);
    upload(text);
    quindle::BigInput* big = w->state.big_input;
    quindle::TextView* view = big->view();
    QTRY_VERIFY(big->isVisible());
    QVERIFY(!w->state.t1->isVisible());
    QCOMPARE(view->text(), text);
    QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name), u"input text"_qs);
    // The note says why, and offers the way out.
    QVERIFY(big->note()->isVisible());
    QVERIFY(big->note()->text().contains(u"read-only"_qs));
    QVERIFY(!big->note()->close_button()->isVisible());
    QPushButton* edit_anyway = big->note()->action_button();
    QVERIFY(edit_anyway->isVisible());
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

    // Edit anyway: the editor holds it, and it is the input as before.
    QTest::mouseClick(edit_anyway, Qt::LeftButton);
    QTRY_VERIFY(w->state.t1->isVisible());
    QVERIFY(!big->isVisible());
    QVERIFY(!w->state.t1->isReadOnly());
    QCOMPARE(area_text(w->state.t1), text);
    QVERIFY(view->text().isEmpty());
    w->state.key_entry->setText(u"12"_qs);
    QTest::mouseClick(w->button("btn3"), Qt::LeftButton);
    QCOMPARE(area_text(w->state.t2), cipher::shift_by_key(text, {1, 2}, cipher::Direction::Backward));
}

void TestBigInput::a_text_that_fits_goes_back_to_the_editor()
{
    upload(u"w"_qs.repeated(400000));
    QTRY_VERIFY(w->state.big_input->isVisible());
    upload(u"small\ntext"_qs);
    QTRY_VERIFY(w->state.t1->isVisible());
    QVERIFY(!w->state.big_input->isVisible());
    QCOMPARE(area_text(w->state.t1), u"small\ntext"_qs);
    QCOMPARE(quindle::input_text(w->state), u"small\ntext"_qs);
    QVERIFY(w->state.big_input->view()->text().isEmpty());
}

// The note has no close button: Escape, on its button or on the bar,
// must not take the way into the editor away.
void TestBigInput::escape_leaves_the_note()
{
    const QString text = u"w"_qs.repeated(400000);
    upload(text);
    quindle::BigInput* big = w->state.big_input;
    QTRY_VERIFY(big->isVisible());
    QPushButton* edit_anyway = big->note()->action_button();
    edit_anyway->setFocus();
    QTest::keyClick(edit_anyway, Qt::Key_Escape);
    QTest::keyClick(big->note(), Qt::Key_Escape);
    QVERIFY(big->note()->isVisible());
    QVERIFY(edit_anyway->isVisible());
    QTest::mouseClick(edit_anyway, Qt::LeftButton);
    QTRY_VERIFY(w->state.t1->isVisible());
    QCOMPARE(area_text(w->state.t1), text);
}

void TestBigInput::edit_anyway_is_refused_when_the_editor_cannot_take_it()
{
    const QString text = u"w"_qs.repeated(400000);
    upload(text);
    quindle::BigInput* big = w->state.big_input;
    QTRY_VERIFY(big->isVisible());
    {
        // The editor would lay the line out in some 16 MB.
        const quindle::ScopedMemoryBudget budget(4 << 20);
        StderrCapture capture;
        QTest::mouseClick(big->note()->action_button(), Qt::LeftButton);
        QVERIFY(capture.finish().startsWith("quindles-decoder: edit anyway failed: not enough memory"));
    }
    QVERIFY(big->isVisible());
    QVERIFY(!w->state.t1->isVisible());
    QCOMPARE(quindle::input_text(w->state), text);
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
}

void TestBigInput::a_paste_too_big_to_edit_is_shown_read_only()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(bool, read_only);
    quindle::set_area_text(w->state.t1, typed);
    w->state.t1->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(pasted);
    w->state.t1->setFocus();

    StderrCapture capture;
    QTest::keyClick(w->state.t1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(capture.finish(), QByteArray());

    QCOMPARE(quindle::input_is_read_only(w->state), read_only);
    QCOMPARE(quindle::input_text(w->state), typed + pasted);
    QCOMPARE(w->state.big_input->note()->isVisible(), read_only);
}

void TestBigInput::a_paste_the_memory_cannot_take_changes_nothing()
{
    quindle::set_area_text(w->state.t1, u"dear "_qs);
    w->state.t1->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(u"w"_qs.repeated(300000));
    w->state.t1->setFocus();
    {
        const quindle::ScopedMemoryBudget budget(4 << 10);
        StderrCapture capture;
        QTest::keyClick(w->state.t1, Qt::Key_V, Qt::ControlModifier);
        const QByteArray printed = capture.finish();
        QVERIFY2(printed.startsWith("quindles-decoder: paste failed: not enough memory"), printed.constData());
    }
    QVERIFY(!quindle::input_is_read_only(w->state));
    QCOMPARE(quindle::input_text(w->state), u"dear "_qs);
    const quindle::NoticeBar* bar = quindle::notice_bar_of(w->screen.get());
    QVERIFY(bar && bar->isVisible());
    QVERIFY2(bar->text().startsWith(u"Paste did nothing: "_qs), qPrintable(bar->text()));
}

QTEST_MAIN(TestBigInput)
#include "tst_big_input.moc"
