// Where the file dialogs open: where the user's files are, and, once a file
// has been loaded or saved, in that file's folder for the rest of the run.
// Nothing is kept between runs.
#pragma once

#include "program_state.h"

#include <QString>

namespace quindle {

// The folder of the last file loaded or saved in this run, while it exists;
// before that the user's Documents folder where it exists, else the home
// folder.
QString file_dialog_folder(const ProgramState& state);

// Records the folder of `path`, a file just loaded or saved.
void remember_file_folder(ProgramState& state, const QString& path);

} // namespace quindle
