// The command behind "Find the key": guesses the key of the input area's
// text from English letter statistics.
#pragma once

#include "program_state.h"

namespace quindle {

// Writes the likeliest key of the input area's text into the key field (one
// step of its undo history) and names it, with the next best, in the
// window's notice. Deciphers nothing: Decode is the user's step. A text with too few letters to tell changes
// nothing; the notice says how many are needed.
void findthekey(ProgramState& state);

} // namespace quindle
