// The command behind "Find the key": guesses the key of the input area's
// text, and the language it reads as, from letter statistics.
#pragma once

#include "program_state.h"

namespace quindle {

// Writes the likeliest key of the input area's text into the key field (one
// step of its undo history) and names it, the language and the next best
// in the window's notice. Deciphers nothing: Decode is the user's step.
// When no key makes the text read as a language, the key field stays as it
// was and the notice offers the likeliest key on a button. A text with too
// few letters to tell changes nothing; the notice says how many are needed.
void findthekey(ProgramState& state);

} // namespace quindle
