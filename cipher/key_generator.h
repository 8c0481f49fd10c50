// Random keys for the "Generate a key" button.
#pragma once

#include <QRandomGenerator>
#include <QString>

namespace cipher {

enum class KeyMode { Single, Multi };

// One digit (Single) or five (Multi), each drawn uniformly from 1 to 9: a 0
// would leave its letter in the clear.
QString generate_key(KeyMode mode, QRandomGenerator& rng);

} // namespace cipher
