// Pasting into the input area from a clipboard that holds nothing: none at
// all (no owner, as at login or once the program that copied has exited), or
// an owner that offers no format. A paste of nothing changes nothing.
#include "gui_helpers.h"

#include "area_text.h"
#include "input_editor.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>

using quindle::area_text;

namespace {

// Run as a child with this flag, the test owns the clipboard and the primary
// selection with no format in them, until its standard input closes.
constexpr char empty_owner_flag[] = "--own-an-empty-clipboard";

// Both selections are taken before "ready" is printed, so a parent that has read that line finds
// the empty owner already in place.
int own_an_empty_clipboard(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard takes ownership of the data object it is given, so each selection gets a new
    // one. One object shared by both would have two owners.
    clipboard->setMimeData(new QMimeData, QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setMimeData(new QMimeData, QClipboard::Selection);
    // Asked for its formats, the owner must answer from its event loop.
    std::fputs("ready\n", stdout);
    // Standard output is a pipe here and so fully buffered. Without the flush the line would stay
    // in the buffer, and the parent would wait out its 30 seconds.
    std::fflush(stdout);
    // The read blocks, so it has a thread to itself and leaves the main thread to the event loop.
    // What arrives is thrown away; fread gives 0 at the end of the input, which ends the thread.
    QThread* waiter = QThread::create([] {
        char buffer[64];
        while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
        }
    });
    // The signal comes from another thread and is queued to the application's, so an input that
    // closes before exec() still ends the loop.
    QObject::connect(waiter, &QThread::finished, &app, &QCoreApplication::quit);
    waiter->start();
    const int status = app.exec();
    // A QThread must have stopped before it is destroyed.
    waiter->wait();
    delete waiter;
    return status;
}

} // namespace

// Nine rows, three states of the clipboard by three ways to paste, run through one test. The
// window and, where a row needs it, the other program live in members, so that cleanup() ends them
// even when a check has returned early.
class TestClipboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pasting_nothing_changes_nothing_data();
    void pasting_nothing_changes_nothing();

private:
    std::unique_ptr<TestWindow> w;
    std::unique_ptr<QProcess> owner;
};

void TestClipboard::init()
{
    w = std::make_unique<TestWindow>();
    // Key presses go to a focused editor, and focus needs an active window.
    w->screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->screen.get()));
}

void TestClipboard::cleanup()
{
    // Closing the pipe is the child's sign to quit. It has 10 seconds to do so before it is
    // killed; rows without a child skip this.
    if (owner) {
        owner->closeWriteChannel();
        if (!owner->waitForFinished(10000))
            owner->kill();
        owner.reset();
    }
    w.reset();
}

void TestClipboard::pasting_nothing_changes_nothing_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("paste");
    for (const QString& clipboard : {u"no owner"_qs, u"an empty one of ours"_qs,
                                    u"an empty one of another program"_qs}) {
        for (const QString& paste : {u"Ctrl+V"_qs, u"Shift+Insert"_qs, u"middle click"_qs})
            QTest::addRow("%s, %s", qPrintable(clipboard), qPrintable(paste)) << clipboard << paste;
    }
}

void TestClipboard::pasting_nothing_changes_nothing()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, paste);
    QClipboard* system = QGuiApplication::clipboard();
    if (clipboard == u"no owner") {
        // Owning it first, so that clearing it really lets it go.
        system->setText(u"gone"_qs);
        system->clear(QClipboard::Clipboard);
        if (system->supportsSelection()) {
            system->setText(u"gone"_qs, QClipboard::Selection);
            system->clear(QClipboard::Selection);
        }
    } else if (clipboard == u"an empty one of ours") {
        system->setMimeData(new QMimeData, QClipboard::Clipboard);
        if (system->supportsSelection())
            system->setMimeData(new QMimeData, QClipboard::Selection);
    } else {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("another program owns the clipboard only on a desktop's display");
        owner = std::make_unique<QProcess>();
        // The program starts itself again, and main() turns to the owner's part when it sees the
        // flag.
        owner->start(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(empty_owner_flag)});
        QVERIFY(owner->waitForReadyRead(30000));
        QCOMPARE(owner->readLine().trimmed(), QByteArray("ready"));
    }
    // A middle click pastes the primary selection, the two keys paste the clipboard. This checks
    // that the row's state was really reached; a null pointer counts as nothing offered.
    const QMimeData* offered = system->mimeData(
        paste == u"middle click" ? QClipboard::Selection : QClipboard::Clipboard);
    if (offered)
        QVERIFY2(offered->formats().isEmpty(), qPrintable(offered->formats().join(u' ')));

    quindle::InputEditor* editor = w->state.t1;
    const QString typed = u"typed before the paste"_qs;
    quindle::set_area_text(editor, typed);
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    if (paste == u"Ctrl+V")
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    else if (paste == u"Shift+Insert")
        QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::mouseClick(editor->viewport(), Qt::MiddleButton, {},
                          editor->viewport()->rect().center());
    // The text, the editor's visibility and the absence of a notice are checked apart, since a
    // paste could leave the text alone and still hide the editor or report a failure.
    QCOMPARE(area_text(editor), typed);
    QVERIFY(editor->isVisible());
    QCOMPARE(shown_notice(w->screen.get()), QString());
}

// The flag is looked for before the QApplication is made, because the owner's part makes an
// application object of its own and a process can have just one at a time.
int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], empty_owner_flag) == 0)
        return own_an_empty_clipboard(argc, argv);
    QApplication app(argc, argv);
    TestClipboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clipboard.moc"
