#include "start_up.h"

#include "icons.h"
#include "main_window.h"

#include <QApplication>
#include <QWidget>

#include <csignal>
#include <future>

namespace quindle {

std::unique_ptr<QWidget> start_up(ProgramState& state)
{
#ifdef SIGXFSZ
    // A write past a file size limit (ulimit -f) would end the program, and
    // every unsaved text with it; ignored, the write fails with EFBIG, which
    // the save reports like any other failure.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Decoded on a thread of their own while the window is built: reading
    // them took a millisecond or more of the start.
    std::future<IconImages> images = std::async(std::launch::async, loadiamges);
    return build_main_window(state, [&images] {
        const Icons icons = icons_of(images.get());
        // Every top-level window, the save dialogs included, carries the logo.
        QApplication::setWindowIcon(icons.logo);
        return icons;
    });
}

} // namespace quindle
