// The main window on the screen it opens on: its size, where it and its
// frame sit, and where the focus starts. Run once per screen (see
// CMakeLists.txt). QUINDLE_EXPECTED_SIZE gives the size the window must
// have, as WIDTHxHEIGHT, or "fill" where a window manager frames it on a
// screen too small for it: the frame must then take the whole free area in
// width or in height. Unset, as when the test is run by hand, the window
// must have its own size on a screen with room to spare and fit on any
// other. QUINDLE_WINDOW_MANAGER names a window manager to start first.
#include "gui_helpers.h"

#include "area_text.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

class TestWindowFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void opens_at_a_size_that_fits();
    void focus_starts_in_the_input_area();

private:
    std::unique_ptr<QProcess> window_manager_;
};

namespace {

// The size the window asks for, where the screen has room for it.
constexpr QSize own_size(1000, 650);

// Room for any window manager's frame around the window, and more.
bool has_room_to_spare(const QRect& available)
{
    return available.width() >= own_size.width() + 200
           && available.height() >= own_size.height() + 200;
}

QString describe(const QRect& r)
{
    return u"%1,%2 %3x%4"_qs.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What is wrong with where the window and its frame are, or nothing. An
// empty `expected` takes any size up to the window's own.
QString misfit(const QWidget& window, const QString& expected)
{
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QString where = u"window %1, frame %2, free area %3"_qs
        .arg(describe(window.geometry()), describe(frame), describe(available));
    if (!available.contains(frame))
        return u"the frame is not on the screen: "_qs + where;
    if (expected == u"fill"_qs) {
        if (frame.width() != available.width() && frame.height() != available.height())
            return u"the frame does not fill the free area either way: "_qs + where;
    } else if (expected.isEmpty()) {
        if (window.width() > own_size.width() || window.height() > own_size.height())
            return u"bigger than %1x%2: "_qs.arg(own_size.width()).arg(own_size.height()) + where;
        if (window.size() == own_size)
            return {};
    } else {
        const QStringList size = expected.split(u'x');
        if (size.size() != 2)
            return u"QUINDLE_EXPECTED_SIZE is neither WIDTHxHEIGHT nor fill"_qs;
        if (window.size() != QSize(size[0].toInt(), size[1].toInt()))
            return u"not %1: "_qs.arg(expected) + where;
        if (window.size() == own_size)
            return {};
    }
    // Too big for the screen: as big as fits, its frame in the middle of it
    // (unframed, it keeps room for a frame still to come).
    if (window.windowHandle()->frameMargins().isNull())
        return {};
    if (qAbs(frame.center().x() - available.center().x()) > 1
        || qAbs(frame.center().y() - available.center().y()) > 1)
        return u"the frame is not in the middle: "_qs + where;
    return {};
}

} // namespace

void TestWindowFit::initTestCase()
{
    const QString name = qEnvironmentVariable("QUINDLE_WINDOW_MANAGER");
    if (name.isEmpty())
        return;
    // It says it is ready by running the command it is given once started.
    window_manager_ = std::make_unique<QProcess>();
    window_manager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window_manager_->start(name, {u"--sm-disable"_qs, u"--startup"_qs, u"echo ready"_qs});
    QVERIFY2(window_manager_->waitForStarted(), qPrintable(name + u" does not start"_qs));
    QByteArray said;
    while (!said.contains("ready\n")) {
        QVERIFY2(window_manager_->waitForReadyRead(30000),
                 qPrintable(name + u" never said it was ready"_qs));
        said += window_manager_->readAllStandardOutput();
    }
}

void TestWindowFit::cleanupTestCase()
{
    if (!window_manager_)
        return;
    window_manager_->terminate();
    window_manager_->waitForFinished();
}

void TestWindowFit::opens_at_a_size_that_fits()
{
    TestWindow w;
    QString expected = qEnvironmentVariable("QUINDLE_EXPECTED_SIZE");
    if (expected.isEmpty() && has_room_to_spare(w.screen->screen()->availableGeometry()))
        expected = u"%1x%2"_qs.arg(own_size.width()).arg(own_size.height());
    if (window_manager_)
        QTRY_VERIFY2(!w.screen->windowHandle()->frameMargins().isNull(), "the window was never framed");
    QTRY_COMPARE(misfit(*w.screen, expected), QString());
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
