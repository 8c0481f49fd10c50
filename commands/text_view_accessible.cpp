/*
 * Presents a TextView to assistive technology through Qt's accessibility interfaces. Once the
 * factory is registered, QAccessible hands it an object and gets an adapter back, which asks the
 * view anew on each call and keeps no copy of text, caret or selection. Offsets count UTF-16 units
 * of the view's text. The before, at and after queries share one route: resolve the special
 * offsets, then let text_around find the boundary.
 */
#include "text_view_accessible.h"

#include "text_boundaries.h"
#include "text_view.h"

namespace quindle {

namespace {

// QAccessible tries an object's class name, then those of its base classes, so a class derived
// from TextView is matched too. The name match makes the static_cast valid; nullptr leaves the
// object to other factories.
QAccessibleInterface* text_view_factory(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String(TextView::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new TextViewAccessible(static_cast<TextView*>(object));
    return nullptr;
}

} // namespace

void install_text_view_accessible()
{
    // A local static is initialised once, so later calls don't register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(text_view_factory);
        return true;
    }();
    Q_UNUSED(installed);
}

TextViewAccessible::TextViewAccessible(TextView* view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{
}

TextView* TextViewAccessible::view() const
{
    return static_cast<TextView*>(widget());
}

QAccessible::State TextViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
}

QString TextViewAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return view()->text();
    return QAccessibleWidget::text(t);
}

void* TextViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast moves the pointer to the second base class; plain `this` as void* would point at
    // the QAccessibleWidget part and give callers the wrong vtable.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TextViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // With no selection, or an index other than 0, the caller gets the zeros set above.
    if (selectionIndex != 0 || !view()->hasSelection())
        return;
    *startOffset = int(view()->selectionStart());
    *endOffset = int(view()->selectionEnd());
}

int TextViewAccessible::selectionCount() const
{
    return view()->hasSelection() ? 1 : 0;
}

void TextViewAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextViewAccessible::removeSelection(int selectionIndex)
{
    // Putting both ends on the caret drops the selection without moving the caret.
    if (selectionIndex == 0)
        view()->setSelection(view()->cursorPosition(), view()->cursorPosition());
}

void TextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        view()->setSelection(startOffset, endOffset);
}

int TextViewAccessible::cursorPosition() const
{
    return int(view()->cursorPosition());
}

void TextViewAccessible::setCursorPosition(int position)
{
    view()->setSelection(position, position);
}

QString TextViewAccessible::text(int startOffset, int endOffset) const
{
    const QString& all = view()->text();
    // An end past the text is allowed, since mid() cuts it: in "hello", 3 to 9 asks for 6 units
    // from 3 and gives "lo".
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size())
        return QString();
    return all.mid(startOffset, endOffset - startOffset);
}

int TextViewAccessible::characterCount() const
{
    return int(view()->text().size());
}

QRect TextViewAccessible::characterRect(int offset) const
{
    // An offset equal to the count passes: it is the caret's place after the last character.
    if (offset < 0 || offset > characterCount())
        return QRect();
    const QRect local = view()->characterRect(offset);
    return QRect(view()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int TextViewAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    if (!view()->viewport()->rect().contains(local))
        return -1;
    return int(view()->positionAt(local));
}

void TextViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The start is asked for last, so it has the final say when both ends don't fit.
    view()->ensureVisible(endIndex);
    view()->ensureVisible(startIndex);
}


// -1 stands for the end of the text, -2 for the caret.
int TextViewAccessible::resolved(int offset) const
{
    if (offset == -1)
        return characterCount();
    if (offset == -2)
        return cursorPosition();
    return offset;
}

// The third argument of text_around picks the side: -1 before, 0 at, 1 after the offset.
QString TextViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    return text_around(view()->text(), resolved(offset), -1, boundaryType, startOffset, endOffset);
}

QString TextViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return text_around(view()->text(), resolved(offset), 1, boundaryType, startOffset, endOffset);
}

QString TextViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    return text_around(view()->text(), resolved(offset), 0, boundaryType, startOffset, endOffset);
}

QString TextViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One font and one colour for the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset);
    return QString();
}

} // namespace quindle
