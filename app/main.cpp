#include "icons.h"
#include "main_window.h"
#include "program_state.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quindles-decoder"));

    quindle::ProgramState state;
    std::unique_ptr<QWidget> screen;
    try {
        const quindle::Icons icons = quindle::loadiamges();
        // Every top-level window, the save dialogs included, carries the logo.
        QApplication::setWindowIcon(icons.logo);
        screen = quindle::build_main_window(state, icons);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quindles-decoder: cannot start: %s\n", error.what());
        return 1;
    }
    screen->show();
    return QApplication::exec();
}
