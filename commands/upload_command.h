// The command behind "Upload a text file", and files dropped on the window.
#pragma once

#include "program_state.h"
#include "run_command.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace quindle {

class StepProgress;

// Asks for a text file and puts its text into the input area. The area is
// replaced only once the file has been read and decoded, so a file that
// cannot be read leaves the typed text in place. NothingDone when the
// dialog was cancelled.
Outcome uploadfiles(ProgramState& state);

// The part of uploadfiles after the dialog: reads `path` into the input area.
void load_into_input(ProgramState& state, const QString& path);

// Puts a text the program holds (a file's just read, the output's) into the
// input area as a load does: one Undo step, the read-only view for a text too
// big to edit, and a Failure worded by `refusal` when the area cannot take it.
void put_into_input(ProgramState& state, const QString& text, const RefusalWords& refusal,
                    StepProgress& progress);

// The part of a drop after the file manager let go: one local file is
// loaded as load_into_input does; several files, a folder or a remote
// address are refused, with a Failure, and change nothing.
void load_dropped(ProgramState& state, const QList<QUrl>& urls);

// Makes the main window take files dropped anywhere on it, its text fields
// included, and load them with load_dropped. Plain text dropped into the
// input area is still inserted there.
void accept_file_drops(ProgramState& state);

} // namespace quindle
