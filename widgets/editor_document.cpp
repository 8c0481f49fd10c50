/*
 * Counts the units that go into a document through its own contentsChange signal, replayed steps
 * excepted, until clear() starts again from zero.
 */
#include "editor_document.h"

#include <QPlainTextDocumentLayout>

namespace quindle {

EditorDocument::EditorDocument(const QTextDocument& like, QObject* parent) : QTextDocument(parent)
{
    // QPlainTextEdit only works with a document that has this layout.
    setDocumentLayout(new QPlainTextDocumentLayout(this));
    setDefaultFont(like.defaultFont());
    setDefaultTextOption(like.defaultTextOption());
    setDocumentMargin(like.documentMargin());
    setDefaultCursorMoveStyle(like.defaultCursorMoveStyle());
    connect(this, &QTextDocument::contentsChange, this, [this](int, int, int added) {
        if (!replaying_)
            inserted_ += added;
    });
}

void EditorDocument::clear()
{
    QTextDocument::clear();
    // Reset last, so that anything counted during the emptying goes too.
    inserted_ = 0;
}

} // namespace quindle
