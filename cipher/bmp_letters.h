// Which code points of the Basic Multilingual Plane are letters: the test
// every keyed walk makes for each character outside ASCII.
#pragma once

#include <bitset>

namespace cipher::detail {

// Looked up once: 8 KiB that stay in cache, against a call into Qt's
// tables per character.
const std::bitset<0x10000>& bmp_letters();

} // namespace cipher::detail
