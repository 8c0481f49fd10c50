#include "area_text.h"

#include "text_view.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>

namespace quindle {

namespace {

constexpr char held_text_property[] = "quindle_held_text";

// Whether the document would turn a character of `text` into a paragraph
// break. Branch-free within blocks, so that it runs at memory speed.
bool document_would_alter(QStringView text)
{
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    constexpr qsizetype block = 4096;
    for (qsizetype start = 0; start < n; start += block) {
        const qsizetype end = std::min(n, start + block);
        bool found = false;
        for (qsizetype i = start; i < end; ++i) {
            const char16_t c = p[i];
            found |= (c == u'\r') | (c == u'\u2029') | ((c | 1) == u'\uFDD1');
        }
        if (found)
            return true;
    }
    return false;
}

} // namespace

void set_area_text(QPlainTextEdit* area, const QString& text, KeepCopy keep_copy)
{
    // Replacing a text costs QPlainTextEdit much more than filling an empty
    // area (1.7 times for a line of 1 MiB): empty it first.
    area->clear();
    area->setPlainText(text);
    // The clean state of the undo stack marks "exactly what the program put
    // there"; an edit leaves it, and undoing the edit comes back to it.
    area->document()->setModified(false);
    const bool keep = keep_copy == KeepCopy::Always || document_would_alter(text);
    area->setProperty(held_text_property, keep ? QVariant(text) : QVariant());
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

void set_area_text(TextView* area, const QString& text, KeepCopy)
{
    area->setText(text);
}

QString area_text(const TextView* area)
{
    return area->text();
}

} // namespace quindle
