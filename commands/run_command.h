// Running a command so that a failure never leaves the event loop, and the
// user is told about it in the window it came from.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <type_traits>

namespace quindle {

class NoticeBar;

// How a command that did not throw ended: NothingDone when it ended without
// doing anything (a dialog cancelled, a refusal in a message box), so that
// the window's notice stays.
enum class Outcome { Done, NothingDone };

// Runs `command`, one command of the window whose notice bar is `bar` (or of
// none, when null). An exception it throws is written as one line to the
// standard error stream, naming the command and the error, and told in
// plain words in `bar`; the program goes on. When the command succeeds, the
// notice closes, unless the command returned Outcome::NothingDone or showed
// a notice of its own. Error messages name files and causes, never a key or
// a text.
void run_command(NoticeBar* bar, const char* name, const std::function<Outcome()>& command);

// A command that always does what it is for, when it does not throw.
template <typename Command>
    requires std::is_void_v<std::invoke_result_t<Command&>>
void run_command(NoticeBar* bar, const char* name, Command&& command)
{
    run_command(bar, name, std::function<Outcome()>([&command] {
                    command();
                    return Outcome::Done;
                }));
}

// The plain words for the notice of a failed command named `name`.
QString notice_for(const char* name, const std::exception& error);


} // namespace quindle
