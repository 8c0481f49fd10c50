#include "catalogues.h"
#include "display.h"
#include "font_warm_up.h"
#include "program_state.h"
#include "start_arguments.h"
#include "start_files.h"
#include "start_up.h"
#include "text_limits.h"

#include <QApplication>
#include <QSettings>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    // Answered before any display is touched, so that they work without one.
    quindle::StartArguments arguments = quindle::read_start_arguments(argc, argv);
    switch (arguments.action) {
    case quindle::StartArguments::Action::Help:
        std::fputs(quindle::start_help_text().toLocal8Bit().constData(), stdout);
        return 0;
    case quindle::StartArguments::Action::Version:
        std::fputs("quindles-decoder " QUINDLE_VERSION "\n", stdout);
        return 0;
    case quindle::StartArguments::Action::Usage:
        std::fprintf(stderr, "quindles-decoder: %s (see quindles-decoder --help)\n",
                     arguments.problem.toLocal8Bit().constData());
        return quindle::start_usage;
    case quindle::StartArguments::Action::Run:
        break;
    }

    // The program keeps nothing between runs, but Qt's own file dialog would
    // record the folders it visited in a settings file of the user's. Point
    // Qt's settings at a place that cannot be created, so nothing is written.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/quindles-decoder"));

    quindle::end_cleanly_when_memory_runs_out();
    std::future<void> fonts = quindle::warm_up_fonts();
    int qt_argc = int(arguments.qt_arguments.size());
    arguments.qt_arguments.push_back(nullptr);
    const auto app = quindle::open_display(qt_argc, arguments.qt_arguments.data(), arguments.names_display);
    QApplication::setApplicationName(QStringLiteral("quindles-decoder"));
    // The desktop entry's id: docks and Wayland compositors match the window
    // to its launcher by it. X11 matches the class, the application name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quindle.decoder"));
    // Read by now, unless the machine is busy: the window's first label waits for it.
    fonts.wait();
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
    quindle::load_start_files(state, arguments.files);
    const int status = QApplication::exec();
    // Taking big texts and every widget apart would keep the process alive
    // for seconds after its window went, for memory the system takes back
    // anyway. Every save has ended by now: they run on this thread.
    std::fflush(nullptr);
    std::_Exit(status);
}
