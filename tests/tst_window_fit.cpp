// The main window on the screen it opens on: its size, where it sits, and
// where the focus starts. Run once per screen (see CMakeLists.txt); the
// size the window must have comes in QUINDLE_EXPECTED_SIZE, as WIDTHxHEIGHT.
#include "gui_helpers.h"

#include "area_text.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

class TestWindowFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opens_at_a_size_that_fits();
    void focus_starts_in_the_input_area();
};

void TestWindowFit::opens_at_a_size_that_fits()
{
    const QStringList expected = qEnvironmentVariable("QUINDLE_EXPECTED_SIZE").split(u'x');
    QCOMPARE(expected.size(), 2);
    const QSize size(expected[0].toInt(), expected[1].toInt());

    TestWindow w;
    const QRect available = w.screen->screen()->availableGeometry();
    QCOMPARE(w.screen->size(), size);
    if (size != QSize(1000, 650)) {
        // Too big for the screen: as big as fits, in the middle of it.
        QVERIFY2(available.contains(w.screen->geometry()), qPrintable(u"%1,%2 %3x%4 in %5x%6"_qs
            .arg(w.screen->x()).arg(w.screen->y()).arg(size.width()).arg(size.height())
            .arg(available.width()).arg(available.height())));
        QVERIFY(w.screen->width() == available.width() || w.screen->height() == available.height());
        QVERIFY(qAbs(w.screen->geometry().center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(w.screen->geometry().center().y() - available.center().y()) <= 1);
    }
}

void TestWindowFit::focus_starts_in_the_input_area()
{
    TestWindow w;
    // Under X11 without a window manager, the window asks for the focus itself.
    w.screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.screen.get()));
    QTRY_COMPARE(QApplication::focusWidget(), w.state.t1);
    // Keys typed into the window, as the platform delivers them, land there.
    for (const char c : {'h', 'i'})
        QTest::keyClick(w.screen->windowHandle(), c);
    QTRY_COMPARE(quindle::area_text(w.state.t1), u"hi"_qs);
}

QTEST_MAIN(TestWindowFit)
#include "tst_window_fit.moc"
