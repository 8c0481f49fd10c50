// What the window's program is asked to do by its command line, read before
// any display is touched: --help and --version are answered without one,
// Qt's own options are passed on to it, and the rest are files to load.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace quindle {

// How the window's program ends when it does not run its window, in the
// values of BSD's sysexits.h that scripts know (the command-line program
// uses the same).
enum StartStatus : int {
    start_usage = 64,          // an option it does not know
    start_no_display = 69,     // no display to open a window on
};

struct StartArguments {
    enum class Action { Run, Help, Version, Usage };
    Action action = Action::Run;
    // For Usage: what was wrong, in one line.
    QString problem;
    // The files named, as given.
    QStringList files;
    // The program's name and Qt's own options, for QApplication; they point
    // into the argv they were read from.
    std::vector<char*> qt_arguments;
    // Whether Qt's options name the platform or the display (-platform,
    // -display), which the environment need not then.
    bool names_display = false;
};

StartArguments read_start_arguments(int argc, char** argv);

// The text of --help, ending in a line break.
QString start_help_text();

// Where a file named on the command line is: a relative name is taken from
// the folder the user started the program in, which the launcher names in
// QUINDLE_START_FOLDER (it runs the program in its data folder), else from
// the working folder.
QString start_file_path(const QString& given);

} // namespace quindle
