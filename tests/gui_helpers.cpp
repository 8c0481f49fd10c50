/*
 * Drives real widgets from a test by polling: code that opens a modal dialog or a menu may not
 * return until it closes, so a timer started beforehand acts from inside its event loop.
 * on_next_modal() is the base; the message box and file dialog helpers build on it and return an
 * object that is filled in once the dialog has come and that owns the watch. Call the helper
 * first, then trigger the dialog, and keep the returned object until it has been answered. Drops,
 * notices and the standard error stream are handled directly, without timers.
 */
#include "gui_helpers.h"

#include "main_window.h"
#include "notice_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

// `state` is declared before `screen`, so it exists when the window is built from it and outlives
// the widgets.
TestWindow::TestWindow()
    : screen(quindle::build_main_window(state, quindle::Icons{}))
{
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
}

TestWindow::~TestWindow() = default;

// Searches children at any depth by object name; null when no push button has that name.
QPushButton* TestWindow::button(const char* name) const
{
    return screen->findChild<QPushButton*>(QLatin1String(name));
}

ModalWatch::~ModalWatch()
{
    // The timer's slot holds a bare pointer to this watch, so the timer must not outlive it. The
    // QPointer is null if the timer is already gone, and deleting null does nothing.
    delete timer;
}

std::unique_ptr<ModalWatch> on_next_modal(std::function<void(QWidget*)> handler,
                                          std::function<bool(QWidget*)> wanted)
{
    auto watch = std::make_unique<ModalWatch>();
    ModalWatch* state = watch.get();
    state->timer = new QTimer;
    state->timer->setInterval(10);
    QObject::connect(state->timer, &QTimer::timeout, state->timer, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal that `wanted` rejects is left alone and the timer keeps polling, so the handler
        // can still get a later one.
        if (!modal || (wanted && !wanted(modal)))
            return;
        // Stopped before the handler runs: a click in there may start another event loop, in which
        // a running timer would call the handler a second time.
        state->timer->stop();
        state->ran = true;
        handler(modal);
    });
    state->timer->start();
    return watch;
}

SeenMenu choose_in_context_menu(QWidget* viewport, const QString& entry)
{
    // The timer's slot writes to this local by reference, which holds because the timer is a local
    // too and ends with the function.
    SeenMenu seen;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        answer.stop();
        seen.seen = true;
        for (QAction* action : menu->actions()) {
            seen.entries << action->text();
            // Compares the raw action text, mnemonic mark included, so Cut is asked for as "Cu&t".
            // The first match stays chosen while the loop goes on to collect the remaining texts;
            // an empty `entry` matches none.
            if (!seen.chosen && !entry.isEmpty() && action->text().startsWith(entry))
                seen.chosen = action;
        }
        if (seen.chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(seen.chosen).center());
        else
            menu->close();
    });
    // Must run before the event is sent, as sendEvent() may not come back until the menu has been
    // answered.
    answer.start();
    const QPoint at = viewport->rect().center();
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &right_click);
    // Needs both the answer given and the popup gone; if the wait runs out first, `closed` is
    // false.
    seen.closed = QTest::qWaitFor([&] { return !answer.isActive() && !QApplication::activePopupWidget(); });
    return seen;
}

namespace {

// Tells a file dialog's own question by its parent, so that close_next_message_box() leaves it to
// the watch set up in answer_next_file_dialog().
bool is_file_dialog_question(QWidget* modal)
{
    return qobject_cast<QMessageBox*>(modal) && qobject_cast<QFileDialog*>(modal->parent());
}

} // namespace

std::unique_ptr<SeenBox> close_next_message_box()
{
    auto seen = std::make_unique<SeenBox>();
    SeenBox* state = seen.get();
    // The bare `state` pointer stays valid in the handler because the SeenBox owns the watch, and
    // with it the timer.
    seen->watch = on_next_modal([state](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        state->seen = true;
        state->icon = box->icon();
        state->title = box->windowTitle();
        state->text = box->text();
        // Comes last, since the click can close the box and its texts have to be read before that.
        // With several buttons it is the first in the box's list that is clicked.
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    }, [](QWidget* modal) {
        return qobject_cast<QMessageBox*>(modal) && !is_file_dialog_question(modal);
    });
    return seen;
}

std::unique_ptr<SeenFileDialog> answer_next_file_dialog(const QString& file_name,
                                                        bool confirm_replace)
{
    auto seen = std::make_unique<SeenFileDialog>();
    SeenFileDialog* state = seen.get();
    seen->watch = on_next_modal([=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        state->seen = true;
        state->title = dialog->windowTitle();
        state->directory = dialog->directory().absolutePath();
        state->name_filters = dialog->nameFilters();
        state->default_suffix = dialog->defaultSuffix();
        state->confirms_overwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        auto* name_field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A dialog without the "fileNameEdit" field is cancelled as well, rather than left open
        // with the test waiting on it.
        if (file_name.isEmpty() || !name_field) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        // Set up before the accept button is clicked, because the question opens during that
        // click. If no question comes, the watch waits until the SeenFileDialog is destroyed.
        if (confirm_replace) {
            state->replace_question = on_next_modal([](QWidget* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            }, is_file_dialog_question);
        }
        // Typing would open the name completer, which takes the Enter key.
        name_field->setText(file_name);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QAbstractButton* accept = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave
                                                      ? QDialogButtonBox::Save
                                                      : QDialogButtonBox::Open);
        QTest::mouseClick(accept, Qt::LeftButton);
    }, [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; });
    return seen;
}

Qt::DropAction drop_on(QWidget* over, const QMimeData& mime, Qt::DropActions offered)
{
    QWidget* window = over->window();
    // Taken in the window's coordinates for childAt(), then mapped into the target's own further
    // down, since a widget expects event positions relative to itself.
    const QPoint at = over->mapTo(window, over->rect().center());
    QWidget* target = window->childAt(at);
    if (!target)
        target = window;
    // Climbs from the deepest child to the nearest ancestor that takes drops; the window ends the
    // climb even if it takes none, which the next test catches.
    while (!target->isWindow() && !target->acceptDrops())
        target = target->parentWidget();
    if (!target->acceptDrops())
        return Qt::IgnoreAction;
    const QPointF local = target->mapFrom(window, at);

    QDragEnterEvent enter(local.toPoint(), offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A refusal of the enter or the move event ends the drag, so the drop is not sent to a widget
    // that turned it down.
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(local.toPoint(), offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent drop(local, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

QString shown_notice(QWidget* widget)
{
    quindle::NoticeBar* bar = quindle::notice_bar_of(widget);
    // A hidden bar may still hold an old text, so visibility is checked as well.
    return bar && bar->isVisible() ? bar->text() : QString();
}

StderrCapture::StderrCapture()
{
    // The name depends on the process id alone: parallel test programs get separate files, but two
    // captures at once in one process would share one.
    path_ = QDir::temp().filePath(QStringLiteral("quindle-stderr-%1.txt")
                                      .arg(QCoreApplication::applicationPid()))
                .toLocal8Bit();
    // Sends out what is still buffered, so that earlier output does not end up in the capture.
    std::fflush(stderr);
    saved_fd_ = dup(STDERR_FILENO);
    if (!std::freopen(path_.constData(), "w", stderr))
        qFatal("cannot capture the standard error stream");
}

StderrCapture::~StderrCapture()
{
    finish();
}

QByteArray StderrCapture::finish()
{
    // Makes a second call harmless: the destructor calls finish() again after a test has already
    // done so, and gets an empty result.
    if (saved_fd_ < 0)
        return {};
    // Flushed while the stream still leads to the file; after dup2() the rest of the captured text
    // would go to the original stream.
    std::fflush(stderr);
    dup2(saved_fd_, STDERR_FILENO);
    close(saved_fd_);
    saved_fd_ = -1;
    QFile file(QString::fromLocal8Bit(path_));
    QByteArray captured;
    if (file.open(QIODevice::ReadOnly))
        captured = file.readAll();
    file.remove();
    return captured;
}
