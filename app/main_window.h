// Building the main window and wiring its buttons to their commands.
#pragma once

#include "icons.h"
#include "program_state.h"

#include <memory>

class QWidget;

namespace quindle {

// Creates the window with all its widgets, records them in `state` and
// connects each button to its command. `state` must outlive the window.
std::unique_ptr<QWidget> build_main_window(ProgramState& state, const Icons& icons);

// Gives the buttons of a window build_main_window made their pictures.
void show_icons(QWidget& screen, const Icons& icons);

} // namespace quindle
