// The input area, and its limits for texts too big to edit: a loaded text
// past the size at which the editor would answer a key press slower than a
// tenth of a second is shown read-only, in the same view as the output,
// with a note. When
// only its size is the matter, an "Edit anyway" button moves it into the
// editor; a line too long to edit keeps it read-only. Encode, Decode and
// save read the input through InputArea, whichever holds it.
#pragma once

#include "big_input_widget.h"
#include "input_editor.h"
#include "text_limits.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace quindle {

class NoticeBar;
class ProgressStrip;

// The longest line the editor edits. A key press costs about 0.4 us per
// character of the line it edits (40 ms at this length, 0.1 s near 270,000
// characters, measured here with Qt 6.4); on the many short lines of a big
// text, the first key press after a fill about 8 ms per MiB.
inline constexpr qsizetype editable_line = 100'000;
inline constexpr qsizetype editable_size = 10 * 1024 * 1024;

// The most lines the editor is given. Whatever their length, it spends
// about 3.5 us on each line it takes in and 1.2 us on each it deletes
// (bench_answering): 150,000 lines load in about half a second, as 10 MiB
// of prose in lines of 70 characters (141,000 lines) does, while 10 MiB of
// one-character lines would take 20 s.
inline constexpr qsizetype editable_lines = 150000;

// The most lines Edit anyway moves into the editor: about as many as 100 MiB
// of prose has. Past that, what touches every line (deleting the whole text,
// undoing that, a new width) takes longer than the seconds Edit anyway
// accepts for its size.
inline constexpr qsizetype edit_anyway_lines = 1'500'000;

// Whether editing a text of `shape` in the editor would make a key press
// take too long: too many units or lines, or a line too long.
bool too_big_to_edit(const TextShape& shape);

// Throws the failure told when an edit would have made a line of
// `line_units`, longer than the editor edits; the editor has taken it back.
[[noreturn]] void refuse_long_line(qsizetype line_units);

class EditorFill;

// The input area: the editor, the read-only view shown instead of it for a
// text too big to edit, the shape of the text that view holds, whether
// Undo takes a load back, and the running move into the editor. Every
// command reads and changes the input through it. It knows the window only
// through what it is given: the memory budget its refusals count on, and
// the window's notice bar and progress strip.
class InputArea {
public:
    explicit InputArea(const MemoryBudget& memory) : memory_(memory) {}
    ~InputArea();
    InputArea(const InputArea&) = delete;
    InputArea& operator=(const InputArea&) = delete;

    // The window's two widgets for the input, and where a failure of Edit
    // anyway is told and the progress of long steps shown, given once the
    // window has made them.
    void set_widgets(InputEditor* editor, BigInput* big, NoticeBar* notices, ProgressStrip* progress);
    InputEditor* editor() const { return editor_; }
    BigInput* big_view() const { return big_; }

    // Throws Failure, before anything changes, when the input cannot take a
    // loaded text of `shape` (check_area_takes of the area that would hold it).
    void check_takes(const TextShape& shape, const RefusalWords& refusal) const;

    // Puts a text the program loaded, of `shape`, into the input: into the
    // editor, or into the read-only view with its note when it is too big
    // to edit.
    void set_text(const QString& text, const TextShape& shape);

    // Shows the editor again with the text it held before the read-only text
    // came, when it still holds it (can_undo_load()).
    void undo_load();
    bool can_undo_load() const { return load_undoable_; }

    // The input's full text, its UTF-16 units, the bytes text() allocates
    // for its copy, and whether it is empty, wherever it is held.
    QString text() const;
    qsizetype units() const;
    qint64 text_bytes() const;
    bool is_empty() const;

    // Whether the input is shown read-only because it is too big to edit, or
    // is being moved into the editor.
    bool is_read_only() const;

    // The shape of the input's text where it is known without a scan: while
    // the read-only view holds it.
    std::optional<TextShape> known_shape() const
    {
        return is_read_only() ? std::optional<TextShape>(shape_) : std::nullopt;
    }

    // Puts `pasted` in place of the editor's selection when that would make
    // the input too big to edit: the whole text is then shown read-only, as
    // a loaded one. Returns false, changing nothing, when the editor can
    // take the paste.
    bool paste_too_big_to_edit(const QString& pasted);

    // Moves a read-only input into the editor, which then holds it like a
    // typed text; refused with a notice when a line is too long to edit, the
    // text has more than edit_anyway_lines lines, or the memory for it is
    // not there. The move runs a slice at a time while the window goes on
    // answering, with its progress shown and a Cancel button; until it is
    // done, the editor is read-only and the commands read the text from the
    // view, which holds it all.
    void edit_anyway();

    // Whether a move into the editor is under way.
    bool is_filling_editor() const { return !fill_.isNull(); }

private:
    friend class EditorFill;

    void show_note();
    void stop_fill();
    void set_load_undoable(bool undoable);

    const MemoryBudget& memory_; // the program's, alive as long as the input area
    NoticeBar* notices_ = nullptr; // the window's
    ProgressStrip* progress_ = nullptr; // the window's
    InputEditor* editor_ = nullptr; // the window's
    BigInput* big_ = nullptr; // the window's; shown instead of the editor for a text too big to edit
    TextShape shape_; // of the text the read-only view holds
    bool load_undoable_ = false; // the hidden editor still holds the text the user had before
    QPointer<EditorFill> fill_; // while Edit anyway moves the view's text into the editor
};

} // namespace quindle
