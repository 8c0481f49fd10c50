// "Find the key": an entry of the input area's context menu, and Ctrl+K
// from anywhere in the main window; and "Find the key with a known word…",
// an entry of the same menu.
#pragma once

#include "program_state.h"

namespace quindle {

// Adds the action to the main window of `state` and to its input area's
// context menu. Call once the input area exists.
void add_find_key_action(ProgramState& state);

} // namespace quindle
