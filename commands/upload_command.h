// The command behind "Upload a text file".
#pragma once

#include "program_state.h"

#include <QString>

namespace quindle {

// Asks for a text file and puts its text into the input area. The area is
// replaced only once the file has been read and decoded, so a file that
// cannot be read leaves the typed text in place.
void uploadfiles(ProgramState& state);

// The part of uploadfiles after the dialog: reads `path` into the input area.
void load_into_input(ProgramState& state, const QString& path);

} // namespace quindle
