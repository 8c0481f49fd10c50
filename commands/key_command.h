// The command behind "Generate a key".
#pragma once

#include "program_state.h"

#include <QRandomGenerator>

namespace quindle {

// Replaces the key field's text with a new key of the chosen mode, as one
// step of the field's undo history. Keys are secrets: the default generator
// is the system's secure one.
void generateakey(ProgramState& state, QRandomGenerator& rng = *QRandomGenerator::system());

} // namespace quindle
