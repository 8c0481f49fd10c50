// Helpers for driving the real window, its message boxes and dialogs headless.
#pragma once

#include "icons.h"
#include "program_state.h"

#include <QAction>
#include <QByteArray>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QMimeData;
class QPushButton;
class QWidget;

// The main window as the program builds it, without icon files.
struct TestWindow {
    TestWindow();
    ~TestWindow();
    QPushButton* button(const char* name) const;

    quindle::ProgramState state;
    std::unique_ptr<QWidget> screen;
};

// Watches for one modal widget until it has come or the watch is destroyed,
// so that a box that never came cannot be caught by a later test.
struct ModalWatch {
    ~ModalWatch();
    bool ran = false;
    QPointer<QTimer> timer;
};

// Runs `handler` once on the next active modal widget that `wanted` accepts
// (any, by default), from inside its event loop.
std::unique_ptr<ModalWatch> on_next_modal(std::function<void(QWidget*)> handler,
                                          std::function<bool(QWidget*)> wanted = {});

// What a message box showed before the helper closed it.
struct SeenBox {
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    std::unique_ptr<ModalWatch> watch;
};

// Reads the next message box (not one of a file dialog's own) and closes it
// with a click on its button, as a user would.
std::unique_ptr<SeenBox> close_next_message_box();

// What a file dialog showed before the helper answered it.
struct SeenFileDialog {
    bool seen = false;
    QString title;
    QString directory;
    QStringList name_filters;
    QString default_suffix;
    bool confirms_overwrite = false;
    std::unique_ptr<ModalWatch> watch;
    std::unique_ptr<ModalWatch> replace_question;
};

// Answers the next file dialog as a user would: puts `file_name` into its
// name field and clicks Open or Save, or presses Escape when `file_name` is
// empty. When `confirm_replace` is set, the dialog's question whether to
// replace an existing file is answered Yes.
std::unique_ptr<SeenFileDialog> answer_next_file_dialog(const QString& file_name,
                                                        bool confirm_replace = false);

// Drags `mime` over the middle of `over` and lets go, as a file manager
// does: the events go to the widget the platform would pick, the deepest
// one under the pointer that takes drops. Returns the action the window
// took the drop with, or Qt::IgnoreAction when it refused it.
Qt::DropAction drop_on(QWidget* over, const QMimeData& mime,
                       Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction);

// What a context menu offered before the helper answered it.
struct SeenMenu {
    bool seen = false;
    bool closed = false;      // gone again before the wait ran out
    QStringList entries;      // the texts of its entries
    QPointer<QAction> chosen; // the entry clicked, while it lives
};

// Opens the context menu of a text area's `viewport`, as a right click or
// the menu key does, and from inside the menu's own event loop clicks the
// first entry whose text starts with `entry`, or closes the menu when it
// has none. Returns once the menu is gone.
SeenMenu choose_in_context_menu(QWidget* viewport, const QString& entry);

// The text of the notice shown in the window that holds `widget`, or an
// empty string when none is shown.
QString shown_notice(QWidget* widget);

// Collects what the program writes to the standard error stream meanwhile.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    QByteArray finish();

private:
    int saved_fd_ = -1;
    QByteArray path_;
};
