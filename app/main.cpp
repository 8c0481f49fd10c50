#include "program_state.h"
#include "start_up.h"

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
        screen = quindle::start_up(state);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quindles-decoder: cannot start: %s\n", error.what());
        return 1;
    }
    screen->show();
    return QApplication::exec();
}
