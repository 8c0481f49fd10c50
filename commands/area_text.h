// Reading and writing the full text of a text area.
//
// A QTextDocument holds a text to the letter but for four characters: CR,
// U+2029, U+FDD0 and U+FDD1 all become paragraph breaks. A text the program
// puts into an area is therefore kept beside it, and handed back for as long
// as the user has not edited it. That also spares copying a big text out of
// the document for every Encode or save, whose transient copies would cost
// as much memory at the peak as the kept one does.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace quindle {

void set_area_text(QPlainTextEdit* area, const QString& text);
QString area_text(const QPlainTextEdit* area);

} // namespace quindle
