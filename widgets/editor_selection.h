// The editor's selection as it offers it to the primary selection (X11):
// the text is taken from the document only when a program asks for it.
// Copying it at every change of the selection, as a text edit does, made
// each Shift+arrow over a selection of a million lines take seconds.
#pragma once

#include <QMimeData>
#include <QString>
#include <QTextCursor>

#include <optional>

namespace quindle {

class OfferedEditorSelection : public QMimeData {
    Q_OBJECT

public:
    // `selection` follows the document's edits from here on.
    explicit OfferedEditorSelection(const QTextCursor& selection) : selection_(selection) {}

    QStringList formats() const override;
    bool hasFormat(const QString& type) const override;

    // Takes the text now, before the document changes under the offer:
    // text dragged within the editor leaves its place before it is dropped.
    void keep() const;
    // Whether nothing is left to offer: the selected text was deleted.
    bool is_empty() const;

protected:
    QVariant retrieveData(const QString& type, QMetaType as) const override;

private:
    QString text_now() const;

    QTextCursor selection_;
    mutable std::optional<QString> kept_;
};

// The selection's text as a text edit copies it: line and paragraph breaks
// as LF, no-break spaces as spaces.
QString plain_text_of(const QTextCursor& selection);

} // namespace quindle
