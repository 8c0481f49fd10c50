/*
 * Offers a selection as plain text, read afresh from the live cursor at each request until keep()
 * freezes it.
 */
#include "editor_selection.h"

namespace quindle {

QString plain_text_of(const QTextCursor& selection)
{
    QString text = selection.selectedText();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0x2028:
        case 0x2029:
        case 0xFDD0:
        case 0xFDD1:
            // Each change swaps one unit for one, so the text keeps its length and the loop can
            // write in place.
            c = u'\n';
            break;
        case 0x00A0:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return text;
}

QStringList OfferedEditorSelection::formats() const
{
    return {QStringLiteral("text/plain")};
}

bool OfferedEditorSelection::hasFormat(const QString& type) const
{
    return type == u"text/plain";
}

void OfferedEditorSelection::keep() const
{
    // Only the first call takes the text: a later one must not replace it with what the edited
    // document then holds.
    if (!kept_)
        kept_ = text_now();
}

bool OfferedEditorSelection::is_empty() const
{
    // A kept text still counts after its selection is gone from the document.
    return !kept_ && (selection_.isNull() || !selection_.hasSelection());
}

QString OfferedEditorSelection::text_now() const
{
    // A cursor whose document is gone selects nothing.
    return selection_.isNull() ? QString() : plain_text_of(selection_);
}

QVariant OfferedEditorSelection::retrieveData(const QString& type, QMetaType as) const
{
    if (type != u"text/plain")
        return {};
    const QString text = kept_ ? *kept_ : text_now();
    if (as.id() == QMetaType::QByteArray)
        return text.toUtf8();
    return text;
}

} // namespace quindle
