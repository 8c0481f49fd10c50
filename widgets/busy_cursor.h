// The busy cursor over long work.
#pragma once

#include <functional>

namespace quindle {

// Runs `work` with the busy cursor shown, restoring the cursor afterwards
// whether `work` returns or throws. For long work only, never around a
// dialog.
void with_busy_cursor(const std::function<void()>& work);

} // namespace quindle
