// Running a button's command so that a failure never leaves the event loop.
#pragma once

#include <functional>

namespace quindle {

// Runs `command`; an exception it throws is written as one line to the
// standard error stream, naming the command and the error, and the program
// goes on. Error messages name files and causes, never a key or a text.
void run_command(const char* name, const std::function<void()>& command);

// Runs `work` with the busy cursor shown, restoring the cursor afterwards
// whether `work` returns or throws. For long work only, never around a
// dialog.
void with_busy_cursor(const std::function<void()>& work);

} // namespace quindle
