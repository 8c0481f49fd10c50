#include "key_command.h"

#include <QLineEdit>

namespace quindle {

void generateakey(ProgramState& state, QRandomGenerator& rng)
{
    state.key_entry->setText(cipher::generate_key(state.mode, rng));
}

} // namespace quindle
