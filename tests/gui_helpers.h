// Helpers for driving the real window, its message boxes and dialogs headless.
#pragma once

#include "icons.h"
#include "program_state.h"

#include <QByteArray>
#include <QMessageBox>
#include <QString>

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

// Runs `handler` once on the next modal widget that becomes active, from
// inside its event loop. The flag turns true once the handler has run; a
// modal widget that never comes leaves it false.
std::shared_ptr<bool> on_next_modal(std::function<void(QWidget*)> handler);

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
