// "Use as input": the output area's text moved into the input area, for a
// round trip without copy and paste.
#pragma once

#include "program_state.h"

namespace quindle {

// Puts the output's text into the input area as a load puts a file's: one
// Undo step, the read-only view for a text too big to edit, and the same
// refusals when the input area cannot take it.
void use_output_as_input(ProgramState& state);

} // namespace quindle
