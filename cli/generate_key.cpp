/*
 * Turns the flag into the generator's mode and has it draw from the operating system's random
 * source.
 */
#include "generate_key.h"

#include "key_generator.h"

#include <QRandomGenerator>

namespace quindle::cli {

QString generated_key(bool multi)
{
    return cipher::generate_key(multi ? cipher::KeyMode::Multi : cipher::KeyMode::Single,
                                *QRandomGenerator::system());
}

} // namespace quindle::cli
