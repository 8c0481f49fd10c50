// The boundary search behind the program's accessible texts: the word,
// sentence, line or character a screen reader asks for, found in a stretch
// around the offset rather than over the whole text.
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringView>

namespace quindle {

// The piece of `text` (of at most INT_MAX units) of the kind `type` before
// (`where` < 0), at (0) or after (> 0) `offset`, with its bounds in `start`
// and `end`, as QAccessibleTextInterface's own search finds it over the
// whole text, however long the piece. Where there is none, or where that
// search never returns (the word or sentence at the very end), it answers
// an empty piece at the offset, within the text: never a negative bound.
QString text_around(QStringView text, int offset, int where, QAccessible::TextBoundaryType type,
                    int* start, int* end);

} // namespace quindle
