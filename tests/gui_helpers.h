// Helpers for driving the real window, its message boxes and dialogs headless.
#pragma once

#include "icons.h"
#include "program_state.h"

#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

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

// Runs `handler` once on the next active modal widget that `wanted` accepts
// (any, by default), from inside its event loop. The flag turns true once
// the handler has run; a modal widget that never comes leaves it false.
std::shared_ptr<bool> on_next_modal(std::function<void(QWidget*)> handler,
                                    std::function<bool(QWidget*)> wanted = {});

// What a message box showed before the helper closed it.
struct SeenBox {
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// Reads the next message box and closes it with a click on its button, as a
// user would.
std::shared_ptr<SeenBox> close_next_message_box();

// What a file dialog showed before the helper answered it.
struct SeenFileDialog {
    bool seen = false;
    QString title;
    QStringList name_filters;
    QString default_suffix;
    bool confirms_overwrite = false;
};

// Answers the next file dialog as a user would: types `file_name` into its
// name field and presses Enter, or presses Escape when `file_name` is empty.
// When `confirm_replace` is set, a question to replace an existing file that
// follows is answered Yes.
std::shared_ptr<SeenFileDialog> answer_next_file_dialog(const QString& file_name,
                                                        bool confirm_replace = false);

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
