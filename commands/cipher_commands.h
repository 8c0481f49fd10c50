// The commands behind the Encode and Decode buttons.
#pragma once

#include "program_state.h"

namespace quindle {

void encode(ProgramState& state);
void decode(ProgramState& state);

} // namespace quindle
