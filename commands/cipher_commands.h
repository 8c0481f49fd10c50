// The commands behind the Encode and Decode buttons.
#pragma once

#include "program_state.h"
#include "run_command.h"

namespace quindle {

// NothingDone when refused in a message box: no key, or no text.
Outcome encode(ProgramState& state);
Outcome decode(ProgramState& state);

} // namespace quindle
