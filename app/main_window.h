// Building the main window and wiring its buttons to their commands.
#pragma once

#include "icons.h"
#include "program_state.h"

#include <functional>
#include <memory>

class QWidget;

namespace quindle {

// Creates the window with all its widgets, records them in `state` and
// connects each button to its command. `state` must outlive the window.
std::unique_ptr<QWidget> build_main_window(ProgramState& state, const Icons& icons);
// The same with pictures that may still be on their way: asked for once
// the widgets are built.
std::unique_ptr<QWidget> build_main_window(ProgramState& state, const std::function<Icons()>& icons_when_built);

} // namespace quindle
