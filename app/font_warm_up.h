// The system's font configuration, read on a thread of its own while Qt
// connects to the display: Qt reads it on the main thread when the first
// widget lays out text, and parsing it (fontconfig's XML files and caches)
// took some 3 ms there, on the way to the first frame.
#pragma once

#include <future>

namespace quindle {

// Starts reading the configuration; the future is ready once it is read.
// Where Qt does not use fontconfig, it is ready at once.
std::future<void> warm_up_fonts();

} // namespace quindle
