// The command behind "save": a small non-modal dialog that asks which area to
// save and whether to add the key, then writes the file.
#pragma once

#include "program_state.h"
#include "run_command.h"

#include <QString>

class QCheckBox;
class QDialog;

namespace quindle {

// Opens a new save dialog and returns at once. Several may be open; they
// share the save choice and close with the main window.
void savefile(ProgramState& state);

// The action of a dialog's own "save" button: asks for a file name, writes
// the chosen area (and the key, when `chk` is ticked), confirms, and closes
// `top`. A cancelled file dialog or a failed write keeps `top` open. While
// one save runs (its file dialog or "Saved" box open), another does nothing.
// NothingDone when it wrote nothing and did not fail.
Outcome save(ProgramState& state, QDialog* top, const QCheckBox* chk);

// The part of save after the file dialog: writes the area that the save
// choice names, followed by the key field's text when `add_key` is set.
void write_chosen_area(const ProgramState& state, bool add_key, const QString& path);

} // namespace quindle
