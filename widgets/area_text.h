// Reading and writing the full text of a text area.
//
// A QTextDocument holds a text to the letter but for four characters: CR,
// U+2029, U+FDD0 and U+FDD1 all become paragraph breaks. A text the program
// puts into an area that holds any of them is therefore kept beside it, and
// handed back for as long as the user has not edited it; the editor itself
// holds it (InputEditor::held_text). Other texts are read back from the
// document itself: a second copy of a big text kept for the whole session
// would cost a fifth more memory than the widgets do. A text view (the
// output, the read-only input) holds its text as set.
#pragma once

#include "text_limits.h"

#include <QPointer>
#include <QString>


namespace quindle {

class InputEditor;
class TextView;

// Replaces the area's text. The caller has made sure it fits
// (check_area_takes): an allocation failure while the area fills ends the
// program, since Qt's widgets cannot be trusted after one.
void set_area_text(InputEditor* area, const QString& text);
QString area_text(const InputEditor* area);

// Replaces an editor's text as one step, which Undo takes back and Redo
// makes again: the old text stays in the undo history, in memory, in the
// document it was in (InputEditor::keep_document_for_undo); the oldest
// kept go past the bounds. set_area_text() and AreaFiller keep none.
void replace_area_text_undoably(InputEditor* area, const QString& text);

// A text view holds its text as it was set, always: nothing to keep beside it.
void set_area_text(TextView* area, const QString& text);
QString area_text(const TextView* area);

// Fills an editor a slice at a time, so that the window answers between
// slices: one insert of a big text would freeze it for seconds. The area is
// emptied when the filler is made; once done() it holds the text exactly as
// set_area_text() would have. A filler dropped before that empties the area.
class AreaFiller {
public:
    AreaFiller(InputEditor* area, QString text);
    ~AreaFiller();
    AreaFiller(const AreaFiller&) = delete;
    AreaFiller& operator=(const AreaFiller&) = delete;

    // Inserts slices for about `nanoseconds`, at least one; returns done().
    bool fill_for(qint64 nanoseconds);
    bool done() const { return filled_ == text_.size() && finished_; }
    // How much of the text is in, from 0 to 1.
    double fraction() const;

private:
    void finish();

    QPointer<InputEditor> area_; // a window closed meanwhile takes it
    QString text_;
    qsizetype filled_ = 0;
    bool alters_ = false; // the document turns a character into a line end
    bool finished_ = false;
};

// Where the document's `position` is in area_text(): further on where the
// text kept beside the document has CR LF, which is one line end there.
qsizetype area_text_index(const InputEditor* area, int position);

// How many UTF-16 units the area's full text has.
qsizetype area_units(const InputEditor* area);

// The bytes area_text() allocates for its copy: none while a kept copy is
// handed back.
qint64 area_text_copy_bytes(const InputEditor* area);

// What becomes of an area's old text when a new one goes in.
enum class OldText { GivenBack, KeptForUndo };

// The bytes a view gives back when its text is replaced: its string, where
// nothing else holds it too.
qint64 text_bytes_given_back(const TextView* area);

// Throw Failure, before anything changes, when a text of `shape` cannot go
// into `area`: when a text edit cannot show it, or when the memory to hold
// it, less what the area gives back, and `also_needed` meanwhile is not
// in `budget`. An editor whose old text is kept for Undo may give back the
// documents kept before it (make_room_for_text()). A text view shows lines
// of any length.
void check_area_takes(const MemoryBudget& budget, const InputEditor* area, const TextShape& shape,
                      qint64 also_needed, const RefusalWords& refusal, OldText old_text = OldText::GivenBack);
void check_area_takes(const MemoryBudget& budget, const TextView* area, const TextShape& shape,
                      qint64 also_needed, const RefusalWords& refusal);

// Drops the oldest documents an editor keeps for Undo while the memory to
// hold a text of `shape` beside them is not in `budget`: what
// check_area_takes() counted as given back. For a text about to replace
// the editor's, which is kept.
void make_room_for_text(const MemoryBudget& budget, InputEditor* area, const TextShape& shape);

} // namespace quindle
