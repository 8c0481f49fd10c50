// Reading and writing the full text of a text area.
//
// A QTextDocument does not hold a text to the letter: it turns CR, U+2029,
// U+FDD0 and U+FDD1 into paragraph breaks. What the program put into an area
// is therefore remembered beside it and handed back for as long as the user
// has not edited it; that also spares a copy out of the document for big texts.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace quindle {

void set_area_text(QPlainTextEdit* area, const QString& text);
QString area_text(const QPlainTextEdit* area);

} // namespace quindle
