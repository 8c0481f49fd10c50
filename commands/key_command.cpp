/*
 * Passes a newly generated key to write_key().
 */
#include "key_command.h"

#include "key_field.h"

namespace quindle {

void generateakey(ProgramState& state, QRandomGenerator& rng)
{
    // key_entry starts null and must be set by now.
    write_key(*state.key_entry, cipher::generate_key(state.mode, rng));
}

} // namespace quindle
