// The command-line program as a whole: its arguments in, its exit status out.
#pragma once

#include <QStringList>

namespace quindle::cli {

// Runs the command `arguments` names (the words after the program's name),
// writing to the standard output and one line on the standard error stream
// for a failure; returns the exit status.
int run(const QStringList& arguments);

} // namespace quindle::cli
