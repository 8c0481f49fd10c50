/*
 * Appends random digits drawn from the caller's generator to a string.
 */
#include "key_generator.h"

namespace cipher {

QString generate_key(KeyMode mode, QRandomGenerator& rng)
{
    const int length = mode == KeyMode::Multi ? 5 : 1;
    QString key;
    key.reserve(length);
    // bounded() excludes its upper end, so 10 still lets 9 come up.
    for (int i = 0; i < length; ++i)
        key.append(QChar(u'0' + rng.bounded(1, 10)));
    return key;
}

} // namespace cipher
