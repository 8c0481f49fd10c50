// The program's start-up, shared by main() and the start-up benchmark.
#pragma once

#include "program_state.h"

#include <memory>

class QWidget;

namespace quindle {

// Makes a file size limit fail a save rather than end the program, loads
// the icons, makes the logo every window's icon and builds the main window
// into `state`. Throws std::runtime_error when an icon cannot be
// loaded; nothing is shown then.
std::unique_ptr<QWidget> start_up(ProgramState& state);

} // namespace quindle
