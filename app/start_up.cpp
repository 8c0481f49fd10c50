#include "start_up.h"

#include "icons.h"
#include "main_window.h"

#include <QApplication>
#include <QWidget>

namespace quindle {

std::unique_ptr<QWidget> start_up(ProgramState& state)
{
    const Icons icons = loadiamges();
    // Every top-level window, the save dialogs included, carries the logo.
    QApplication::setWindowIcon(icons.logo);
    return build_main_window(state, icons);
}

} // namespace quindle
