#include "catalogues.h"
#include "program_state.h"
#include "start_up.h"
#include "text_limits.h"

#include <QApplication>
#include <QSettings>
#include <QWidget>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // The program keeps nothing between runs, but Qt's own file dialog would
    // record the folders it visited in a settings file of the user's. Point
    // Qt's settings at a place that cannot be created, so nothing is written.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/quindles-decoder"));

    quindle::end_cleanly_when_memory_runs_out();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quindles-decoder"));
    // The desktop entry's id: docks and Wayland compositors match the window
    // to its launcher by it. X11 matches the class, the application name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quindle.decoder"));
    // Before any widget is made: each takes its words as it is built.
    const quindle::Catalogues catalogues(QLocale::system());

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
