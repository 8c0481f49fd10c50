// Running a command so that a failure never leaves the event loop, and the
// user is told about it in the window it came from.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace quindle {

// Runs `command`, one command of the window that holds `window`. An exception
// it throws is written as one line to the standard error stream, naming the
// command and the error, and told in plain words in that window's notice
// bar; the program goes on. When the command succeeds, the window's notice
// closes, unless the command called nothing_done() or showed a notice of its
// own. Error messages name files and causes, never a key or a text.
void run_command(QWidget* window, const char* name, const std::function<void()>& command);

// Called by a running command that ended without doing anything (a dialog
// cancelled, a refusal in a message box): the window's notice stays.
void nothing_done();

// The plain words for the notice of a failed command named `name`.
QString notice_for(const char* name, const std::exception& error);


} // namespace quindle
