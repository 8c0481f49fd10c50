// The input area for texts too big to edit: a loaded text past the size at
// which the editor would answer a key press slower than a tenth of a second
// is shown read-only, in the same view as the output, with a note and an
// "Edit anyway" button that moves it into the editor. Encode, Decode and
// save read the input through input_text(), whichever holds it.
#pragma once

#include "program_state.h"
#include "text_limits.h"

#include <QString>
#include <QWidget>

namespace quindle {

class NoticeBar;
class TextView;

// The read-only input: its note above its view. Hidden while the editor
// holds the input.
class BigInput : public QWidget {
    Q_OBJECT

public:
    explicit BigInput(QWidget* parent = nullptr);

    TextView* view() const { return view_; }
    NoticeBar* note() const { return note_; }

private:
    TextView* view_ = nullptr;
    NoticeBar* note_ = nullptr;
};

// Whether editing `text` in the editor would make a key press take too long:
// measured here, a key press costs about 9 ms per MiB of short lines and
// half a second on a line of a million characters.
bool too_big_to_edit(const TextShape& shape);

// Throws Failure, before anything changes, when the input cannot take a
// loaded text of `shape` (check_area_takes of the area that would hold it).
void check_input_takes(const ProgramState& state, const TextShape& shape, const Refusal& refusal);

// Puts a text the program loaded, of `shape`, into the input: into the
// editor, or into the read-only view with its note when it is too big to edit.
void set_input_text(ProgramState& state, const QString& text, const TextShape& shape);

// The input's full text, its UTF-16 units, the bytes input_text() allocates
// for its copy, and whether it is empty, wherever it is held.
QString input_text(const ProgramState& state);
qsizetype input_units(const ProgramState& state);
qint64 input_text_bytes(const ProgramState& state);
bool input_is_empty(const ProgramState& state);

// Whether the input is shown read-only because it is too big to edit.
bool input_is_read_only(const ProgramState& state);

// Puts `pasted` in place of the editor's selection when that would make the
// input too big to edit: the whole text is then shown read-only, as a loaded
// one. Returns false, changing nothing, when the editor can take the paste.
bool paste_too_big_to_edit(ProgramState& state, const QString& pasted);

// Moves a read-only input into the editor, which then holds it like a
// typed text; refused with a notice when the editor cannot show it or the
// memory for it is not there.
void edit_anyway(ProgramState& state);

} // namespace quindle
