#include "start_up.h"

#include "icons.h"
#include "main_window.h"

#include <QApplication>
#include <QWidget>

#include <csignal>

namespace quindle {

std::unique_ptr<QWidget> start_up(ProgramState& state)
{
#ifdef SIGXFSZ
    // A write past a file size limit (ulimit -f) would end the program, and
    // every unsaved text with it; ignored, the write fails with EFBIG, which
    // the save reports like any other failure.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const Icons icons = loadiamges();
    // Every top-level window, the save dialogs included, carries the logo.
    QApplication::setWindowIcon(icons.logo);
    return build_main_window(state, icons);
}

} // namespace quindle
