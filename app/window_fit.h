// Opening a top-level window at a size that fits the screen, the window
// manager's frame included.
#pragma once

#include <QSize>

class QWidget;

namespace quindle {

// Sizes `window`, not yet shown, to `wanted` where that fits the screen's
// free area with a frame around it; elsewhere (a small screen, a large scale
// factor) to the largest size that fits, centred. The frame's extents are
// known only once the window manager has framed the shown window: until
// then a margin stands for them, and the window is fitted to the real ones
// then, once, should its frame not fit or the margin have taken room the
// frame does not need.
void fit_on_screen(QWidget& window, QSize wanted);

} // namespace quindle
