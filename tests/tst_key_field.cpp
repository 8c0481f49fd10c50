// The key field in the window: a key written by Generate a key or Find the
// key is one step of the field's undo history.
#include "gui_helpers.h"

#include "area_text.h"
#include "cipher.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using quindle::set_area_text;

namespace {

const QString plain_text = QStringLiteral(
    "It was the best of evenings for a long walk by the river. The water ran high after the "
    "rain, and the old bridge shook a little under the carts that went over it to the market. "
    "Nobody on the path seemed to mind; they talked of the harvest and of the fair next week.");

} // namespace

class TestKeyField : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void a_written_key_is_one_undo_step_data();
    void a_written_key_is_one_undo_step();

private:
    QLineEdit* field() const { return w->state.key_entry; }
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

void TestKeyField::a_written_key_is_one_undo_step()
{
    QFETCH(int, command);
    QFETCH(QString, typed);
    QFETCH(bool, then_emptied);

    w->screen->findChild<QRadioButton*>(u"mode_multi"_qs)->click();
    set_area_text(w->state.t1,
                  cipher::shift_by_key(plain_text, {3, 1, 4, 1, 5}, cipher::Direction::Forward));
    QTest::keyClicks(field(), typed);
    if (then_emptied) {
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Backspace);
    }
    const QString before = field()->text();

    // A button's shortcut clicks it a moment later.
    press(command, Qt::ControlModifier);
    QTRY_VERIFY(field()->text() != before);
    const QString written = field()->text();
    if (command == Qt::Key_K)
        QCOMPARE(written, u"31415"_qs);

    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field()->text(), before);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field()->text(), written);

    // What is typed after it is undone alone.
    press(Qt::Key_End);
    QTest::keyClicks(field(), u"9"_qs);
    QCOMPARE(field()->text(), written + u'9');
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field()->text(), written);
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field()->text(), before);
    if (then_emptied) {
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field()->text(), typed);
    }
}

QTEST_MAIN(TestKeyField)
#include "tst_key_field.moc"
