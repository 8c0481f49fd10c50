// The files named on the window's command line, loaded as Upload loads one.
#pragma once

#include "program_state.h"

#include <QStringList>

namespace quindle {

// Loads the first of `files` into the input area, with the same limits,
// notices and Undo as Upload; the notice says when the rest were left.
void load_start_files(ProgramState& state, const QStringList& files);

} // namespace quindle
