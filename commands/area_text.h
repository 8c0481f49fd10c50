// Reading and writing the full text of a text area.
//
// A QTextDocument holds a text to the letter but for four characters: CR,
// U+2029, U+FDD0 and U+FDD1 all become paragraph breaks. A text the program
// puts into an area that holds any of them is therefore remembered beside
// it, and handed back for as long as the user has not edited it. Other texts
// are read back from the document itself, which saves keeping a second copy
// of a big text; `keep_copy` keeps one all the same, for an area that is
// read often and never edited.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace quindle {

enum class KeepCopy { WhenNeeded, Always };

void set_area_text(QPlainTextEdit* area, const QString& text,
                   KeepCopy keep_copy = KeepCopy::WhenNeeded);
QString area_text(const QPlainTextEdit* area);

} // namespace quindle
