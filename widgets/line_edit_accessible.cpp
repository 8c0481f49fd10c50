/*
 * Lets assistive programs read and edit a QLineEdit through Qt's accessibility interfaces. Once
 * the factory is installed, QAccessible calls it for an object and gets an interface bound to that
 * one field. The interface keeps no text or caret of its own: it asks the field at each call and
 * reads from displayText(), so reading offsets count positions in what is shown. Requests for a
 * word or another unit resolve special offsets first, then go to text_around(). Setting the value,
 * inserting and deleting meet in replaceText(), which checks and makes the edit.
 */
#include "line_edit_accessible.h"

#include "text_boundaries.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace quindle {

namespace {

QAccessibleInterface* line_edit_factory(const QString& class_name, QObject* object)
{
    auto* field = qobject_cast<QLineEdit*>(object);
    // QAccessible asks by the object's own class name first, then by its base classes, and null
    // lets it go on. A subclass with an interface of its own is thus served before this one is
    // reached.
    if (!field || class_name != QLatin1String("QLineEdit"))
        return nullptr;
    // A spin box reads its field through its own interface, as Qt's does.
    if (field->objectName() == QLatin1String("qt_spinbox_lineedit"))
        return nullptr;
    return new LineEditAccessible(field);
}

} // namespace

void install_line_edit_accessible()
{
    // The initialiser runs on the first call only. The factory installed last is asked first, so
    // this one comes before those already there.
    static const bool installed = [] {
        QAccessible::installFactory(line_edit_factory);
        return true;
    }();
    Q_UNUSED(installed);
}

LineEditAccessible::LineEditAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessible::field() const
{
    return static_cast<QLineEdit*>(widget());
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = field()->isReadOnly();
    // Any mode but Normal counts, NoEcho and PasswordEchoOnEdit included.
    state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

// What the field shows, never a hidden password.
QString LineEditAccessible::text(QAccessible::Text t) const
{
    QString text = t == QAccessible::Value ? field()->displayText() : QString();
    if (text.isEmpty())
        text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description)
        text = field()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // QLineEdit::setText() would clear the undo history; replacing the whole range keeps it.
    replaceText(0, int(field()->text().size()), text);
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result is a void pointer, so the cast to the right base must happen here: the bases lie
    // at different addresses, and a plain `this` would be read as the wrong one.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int LineEditAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a length, not an end: 2 to 5 becomes start 2, length 3, with the caret left
    // at 5.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset < 0 || endOffset < startOffset)
        return QString();
    // mid() stops at the end of the text, so an endOffset past it needs no check.
    return field()->displayText().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const
{
    return int(field()->displayText().size());
}

// Measured from the caret, the one place QLineEdit tells on screen: the
// widths of the characters between it and `offset` away.
QRect LineEditAccessible::characterRect(int offset) const
{
    const QString shown = field()->displayText();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    // Qt's caret rectangle reaches 5 pixels to the left of the caret.
    const int caret_x = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() + 5;
    const QFontMetrics metrics(field()->font());
    const int caret = field()->cursorPosition();
    // With characters 8 pixels wide, the caret at position 4 and x 40, offset 2 gives 40 + 16 - 32
    // = 24. Starting from the caret also accounts for how far the line is scrolled.
    const int x = caret_x + metrics.horizontalAdvance(shown.left(offset))
                  - metrics.horizontalAdvance(shown.left(caret));
    const int y = (field()->height() - metrics.height()) / 2;
    const QRect local(x, y, metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // QLineEdit scrolls to keep its caret in view, so moving the caret does the scrolling. The
    // start comes last: the caret stays there, and any selection is gone.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One font and one colour for the whole line.
    *startOffset = *endOffset = offset;
    return QString();
}

// -1 stands for the end of the text, -2 for the caret.
int LineEditAccessible::resolved(int offset) const
{
    if (offset == -1)
        return characterCount();
    if (offset == -2)
        return cursorPosition();
    // In a ten-character text -1 has become 10 above; other offsets pass unchanged, even those out
    // of range.
    return offset;
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    return text_around(field()->displayText(), resolved(offset), -1, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return text_around(field()->displayText(), resolved(offset), 1, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    return text_around(field()->displayText(), resolved(offset), 0, boundaryType, startOffset, endOffset);
}

// Edits go through the field as typing does: one step of its undo history
// each, checked by its validator, refused where it is read-only or where
// the text would grow past the field's longest.
void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    QLineEdit* edited = field();
    // Both checks come before the selection is touched, so a refused edit leaves it and the caret
    // alone. With 9 characters and a longest of 10, putting 3 in place of 2 passes (9 - 2 + 3 =
    // 10), and 4 does not.
    if (edited->isReadOnly() || startOffset < 0 || endOffset < startOffset
        || endOffset > edited->text().size())
        return;
    // Refused whole rather than cut short, as the field would.
    if (edited->text().size() - (endOffset - startOffset) + text.size() > edited->maxLength())
        return;
    // An empty range selects nothing and only moves the caret to startOffset, where insert() then
    // writes.
    edited->setSelection(startOffset, endOffset - startOffset);
    // With nothing selected, del() would remove the character after the caret, so empty text for
    // an empty range goes to insert(), which adds nothing.
    if (text.isEmpty() && startOffset < endOffset)
        edited->del();
    else
        edited->insert(text);
}

} // namespace quindle
