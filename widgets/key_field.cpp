#include "key_field.h"

#include "count_words.h"
#include "failure.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace quindle {

namespace {

// QLineEdit ends an undo step where the caret moves, and where a clear()
// leaves the text empty; it has no other public way to end one.
void end_undo_step(QLineEdit& field)
{
    if (field.text().isEmpty()) {
        field.clear();
        return;
    }
    const int caret = field.cursorPosition();
    field.home(false);
    field.end(false);
    field.setCursorPosition(caret);
}

bool types_text(const QKeyEvent& event)
{
    if (event.text().isEmpty() || (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QChar first = event.text().front();
    return first.category() != QChar::Other_Control;
}

} // namespace

KeyField::KeyField(QWidget* parent)
    : QLineEdit(parent)
{
    // The last guard, for edits that come by none of the ways below (a
    // screen reader's, which the field's accessible interface refuses).
    setMaxLength(int(longest_key_text));
}

bool KeyField::takes(const char* how, qsizetype inserted, qsizetype replaced)
{
    const qsizetype length = text().size() - replaced + inserted;
    if (inserted == 0 || length <= longest_key_text)
        return true;
    if (refused_)
        refused_(how, length);
    return false;
}

bool KeyField::takes_paste(QClipboard::Mode mode)
{
    return takes("paste", QGuiApplication::clipboard()->text(mode).size(), selectedText().size());
}

void KeyField::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        // As QLineEdit does: on X11, Ctrl+Shift+Insert pastes the selection.
        const bool selection = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
            && QGuiApplication::clipboard()->supportsSelection();
        if (!takes_paste(selection ? QClipboard::Selection : QClipboard::Clipboard)) {
            event->accept();
            return;
        }
    } else if (!isReadOnly() && types_text(*event)
               && !takes("key press", event->text().size(), selectedText().size())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void KeyField::mouseReleaseEvent(QMouseEvent* event)
{
    // A middle click pastes the selection at the caret, the field's own
    // selection left in place.
    if (event->button() == Qt::MiddleButton && !isReadOnly()
        && QGuiApplication::clipboard()->supportsSelection()
        && !takes("paste", QGuiApplication::clipboard()->text(QClipboard::Selection).size(), 0)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void KeyField::dropEvent(QDropEvent* event)
{
    // Dropped text goes in at the pointer; text moved within the field
    // makes it no longer.
    const bool moved = event->source() == this && event->dropAction() == Qt::MoveAction;
    if (!isReadOnly() && !moved && event->mimeData()->hasText()
        && !takes("drop", event->mimeData()->text().size(), 0)) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void KeyField::inputMethodEvent(QInputMethodEvent* event)
{
    const qsizetype replaced = selectedText().size() + event->replacementLength();
    if (isReadOnly() || takes("input", event->commitString().size(), replaced)) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition goes on; only the refused text stays out.
    QInputMethodEvent without(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&without);
}

void KeyField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste takes the same road as Ctrl+V. Qt names its entries
    // by their words only, in QLineEdit's translations. Those are Qt's own
    // (qtbase_*.qm): named through a constant, so that the program's
    // catalogues do not take them over.
    static constexpr char qt_line_edit[] = "QLineEdit";
    const QString paste_words = QCoreApplication::translate(qt_line_edit, "&Paste");
    for (QAction* entry : menu->actions()) {
        if (entry->text().section(u'\t', 0, 0) == paste_words) {
            entry->disconnect(this);
            connect(entry, &QAction::triggered, this, [this] {
                if (!isReadOnly() && takes_paste(QClipboard::Clipboard))
                    paste();
            });
        }
    }
    menu->popup(event->globalPos());
}

void write_key(QLineEdit& field, const QString& key)
{
    // setText() would empty the undo history. Removing the selection and
    // inserting are one step of it, as a paste is.
    end_undo_step(field);
    field.selectAll();
    field.insert(key);
    end_undo_step(field);
}

void refuse_long_key(const char* how, qsizetype length)
{
    // The ways a key is typed in, as the notice names them.
    static constexpr const char* steps[] = {
        QT_TRANSLATE_NOOP("quindle", "paste"), QT_TRANSLATE_NOOP("quindle", "key press"),
        QT_TRANSLATE_NOOP("quindle", "drop"), QT_TRANSLATE_NOOP("quindle", "input"),
    };
    QString step = QString::fromUtf8(how);
    for (const char* known : steps) {
        if (step == QLatin1String(known))
            step = QCoreApplication::translate("quindle", known);
    }
    throw Failure(QStringLiteral("a key would have %1 characters, more than the %2 the key field takes")
                      .arg(length)
                      .arg(longest_key_text),
                  QCoreApplication::translate("quindle", "That %1 would make a key of %2 characters, and the key field takes "
                                 "keys of up to %3. Nothing was changed.",
                                 nullptr, plural_of(length))
                      .arg(step, rounded_count(length), rounded_count(longest_key_text)));
}

} // namespace quindle
