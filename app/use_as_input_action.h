// "Use as input": an entry of the output area's context menu, and Ctrl+I
// from anywhere in the main window.
#pragma once

#include "program_state.h"

namespace quindle {

// Adds the action to the main window of `state` and to its output area's
// context menu. Call once the output area exists.
void add_use_as_input_action(ProgramState& state);

} // namespace quindle
