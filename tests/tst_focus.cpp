// Where the keyboard focus goes and how it shows: Tab enters a group of
// radio buttons on its checked one, and the focus mark of the radio buttons
// and the tick box stands out from the dark background they sit on.
#include "gui_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>

class TestFocus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tab_enters_a_radio_group_on_its_checked_button_data();
    void tab_enters_a_radio_group_on_its_checked_button();
    void the_focus_mark_stands_out_data();
    void the_focus_mark_stands_out();

private:
    QWidget* window_of(bool save_dialog);

    std::unique_ptr<TestWindow> w;
};

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(QColor c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage grab_of(QWidget* widget)
{
    QApplication::processEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TestFocus::init()
{
    w = std::make_unique<TestWindow>();
    w->screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->screen.get()));
}

void TestFocus::cleanup()
{
    w.reset();
}

QWidget* TestFocus::window_of(bool save_dialog)
{
    if (!save_dialog)
        return w->screen.get();
    QTest::mouseClick(w->button("btn4"), Qt::LeftButton);
    auto* dialog = w->screen->findChild<QDialog*>(u"save_dialog"_qs);
    if (!dialog)
        return nullptr;
    dialog->activateWindow();
    return QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
}

void TestFocus::tab_enters_a_radio_group_on_its_checked_button_data()
{
    QTest::addColumn<bool>("save_dialog");
    QTest::addColumn<QString>("first");   // the group's buttons, in Tab order
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("chosen");  // clicked before, when not empty
    QTest::addColumn<QString>("pressed"); // pressed and let go elsewhere, when not empty
    QTest::addColumn<QString>("above");   // the widgets before and after the group
    QTest::addColumn<QString>("below");
    QTest::addColumn<bool>("from_below_first");
    const QString single = u"mode_single"_qs, multi = u"mode_multi"_qs;
    const QString output = u"save_output"_qs, input = u"save_input"_qs;
    QTest::newRow("key mode") << false << single << multi << QString() << QString() << u"btn"_qs
                              << u"btn5"_qs << false;
    QTest::newRow("key mode, the second chosen")
        << false << single << multi << multi << QString() << u"btn"_qs << u"btn5"_qs << false;
    QTest::newRow("key mode, the other one pressed")
        << false << single << multi << QString() << multi << u"btn"_qs << u"btn5"_qs << false;
    QTest::newRow("key mode, the second chosen, the first pressed")
        << false << single << multi << multi << single << u"btn"_qs << u"btn5"_qs << false;
    QTest::newRow("key mode, Shift+Tab first")
        << false << single << multi << QString() << QString() << u"btn"_qs << u"btn5"_qs << true;
    QTest::newRow("save choice") << true << output << input << QString() << QString() << u"bt1"_qs
                                 << u"chk"_qs << false;
    QTest::newRow("save choice, the second chosen")
        << true << output << input << input << QString() << u"bt1"_qs << u"chk"_qs << false;
    QTest::newRow("save choice, the other one pressed")
        << true << output << input << QString() << input << u"bt1"_qs << u"chk"_qs << false;
    QTest::newRow("save choice, Shift+Tab first")
        << true << output << input << QString() << QString() << u"bt1"_qs << u"chk"_qs << true;
}

// Tab from the widget above the group and Shift+Tab from the one below
// both land on the checked button, whichever comes first; pressed again,
// they leave the group.
void TestFocus::tab_enters_a_radio_group_on_its_checked_button()
{
    QFETCH(bool, save_dialog);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, chosen);
    QFETCH(QString, pressed);
    QFETCH(QString, above);
    QFETCH(QString, below);
    QFETCH(bool, from_below_first);
    QWidget* window = window_of(save_dialog);
    QVERIFY(window);
    const auto find = [window](const QString& name) { return window->findChild<QWidget*>(name); };
    QVERIFY(find(first) && find(second) && find(above) && find(below));
    if (!chosen.isEmpty())
        QTest::mouseClick(find(chosen), Qt::LeftButton);
    if (!pressed.isEmpty()) {
        // A press takes the focus; let go outside, it is no click.
        QWidget* button = find(pressed);
        QTest::mousePress(button, Qt::LeftButton);
        QTRY_VERIFY(button->hasFocus());
        QTest::mouseMove(button, QPoint(-20, -20));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));
        QVERIFY(!static_cast<QRadioButton*>(button)->isChecked());
    }
    const QString checked = chosen.isEmpty() ? first : chosen;
    QVERIFY(static_cast<QRadioButton*>(find(checked))->isChecked());

    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
        return QApplication::focusWidget();
    };
    const Qt::Key onwards = from_below_first ? Qt::Key_Backtab : Qt::Key_Tab;
    const Qt::Key back = from_below_first ? Qt::Key_Tab : Qt::Key_Backtab;
    QWidget* start = find(from_below_first ? below : above);
    QWidget* beyond = find(from_below_first ? above : below);
    start->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), start);
    QCOMPARE(press(onwards), find(checked));
    QCOMPARE(press(onwards), beyond);
    QCOMPARE(press(back), find(checked));
    QCOMPARE(press(back), start);
}

void TestFocus::the_focus_mark_stands_out_data()
{
    QTest::addColumn<bool>("save_dialog");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("name");
    QTest::newRow("key mode") << false << u"btn"_qs << u"mode_single"_qs;
    QTest::newRow("save choice") << true << u"bt1"_qs << u"save_output"_qs;
    QTest::newRow("tick box") << true << u"save_output"_qs << u"chk"_qs;
}

// The pixels that change when Tab brings the focus to the widget are its
// focus mark: it must be a mark (as long as the widget is wide, at least)
// and each of its pixels must stand out by 3:1 from what it covers.
void TestFocus::the_focus_mark_stands_out()
{
    QFETCH(bool, save_dialog);
    QFETCH(QString, from);
    QFETCH(QString, name);
    QWidget* window = window_of(save_dialog);
    QVERIFY(window);
    auto* widget = window->findChild<QWidget*>(name);
    auto* before_it = window->findChild<QWidget*>(from);
    QVERIFY(widget && before_it);
    before_it->setFocus();
    QTRY_VERIFY(before_it->hasFocus());
    const QImage before = grab_of(widget);
    QTest::keyClick(before_it, Qt::Key_Tab);
    QTRY_VERIFY(widget->hasFocus());
    const QImage after = grab_of(widget);
    QCOMPARE(after.size(), before.size());

    qsizetype mark = 0;
    double weakest = 1e9;
    double strongest = 1;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QColor was = before.pixelColor(x, y);
            const QColor is = after.pixelColor(x, y);
            if (was == is)
                continue;
            ++mark;
            weakest = std::min(weakest, contrast(was, is));
            strongest = std::max(strongest, contrast(was, is));
        }
    }
    if (mark < widget->width() || weakest < 3) {
        QFAIL(qPrintable(QStringLiteral("the focus mark has %1 pixels over a widget %2 wide, from %3:1 "
                                        "to %4:1 against what they cover")
                             .arg(mark).arg(widget->width())
                             .arg(weakest, 0, 'f', 2).arg(strongest, 0, 'f', 2)));
    }
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
