#include "area_text.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace quindle {

namespace {
constexpr char held_text_property[] = "quindle_held_text";
} // namespace

void set_area_text(QPlainTextEdit* area, const QString& text)
{
    // Replacing a text costs QPlainTextEdit much more than filling an empty
    // area (1.7 times for a line of 1 MiB): empty it first.
    area->clear();
    area->setPlainText(text);
    // The clean state of the undo stack marks "exactly what the program put
    // there"; an edit leaves it, and undoing the edit comes back to it.
    area->document()->setModified(false);
    area->setProperty(held_text_property, text);
}

QString area_text(const QPlainTextEdit* area)
{
    const QTextDocument* document = area->document();
    if (!document->isModified()) {
        const QVariant held = area->property(held_text_property);
        if (held.isValid())
            return held.toString();
    }
    // Typed text: the document's own characters, with its paragraph breaks
    // read back as the line breaks they were typed as.
    QString text = document->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

} // namespace quindle
