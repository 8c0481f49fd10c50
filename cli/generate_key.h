// generate-key: a key from the window's generator.
#pragma once

#include <QString>

namespace quindle::cli {

// One digit, or five, each 1 to 9, from the system's secure source.
QString generated_key(bool multi);

} // namespace quindle::cli
