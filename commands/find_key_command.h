// The command behind "Find the key": guesses the key of the input area's
// text, and the language it reads as, from letter statistics.
#pragma once

#include "program_state.h"

#include <QString>

namespace quindle {

// Writes the likeliest key of the input area's text into the key field (one
// step of its undo history) and names it, the language and the next best
// in the window's notice. Deciphers nothing: Decode is the user's step.
// When no key makes the text read as a language, the key field stays as it
// was and the notice offers the likeliest key on a button. A text with too
// few letters to tell changes nothing; the notice says how many are needed.
void findthekey(ProgramState& state);

// The same with a word the user knows stands in the plain text: only keys
// under which the deciphered text holds `word` are weighed. When no key of
// up to 12 digits puts it anywhere, the key field stays as it was and the
// notice says so.
void find_key_with_word(ProgramState& state, const QString& word);

} // namespace quindle
