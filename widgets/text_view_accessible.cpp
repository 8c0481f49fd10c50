/*
 * Answers accessibility queries about a TextView by asking the view afresh at each call; no text,
 * caret or selection is kept here, so there is nothing to synchronise. Once
 * install_text_view_accessible() has registered the factory, Qt calls it with a class name and an
 * object and gets an adapter for a match. Text, caret and selection reads pass through reachable()
 * and clamped(), which bring the view's qsizetype offsets into int. Changes go the other way, into
 * set_selection() and ensure_visible().
 */
#include "text_view_accessible.h"

#include "text_boundaries.h"
#include "text_view.h"

#include <QFontInfo>

#include <algorithm>
#include <climits>

namespace quindle {

namespace {

// Qt tries the class names of an object from the most derived upwards, so a class derived from
// TextView matches too, and the static_cast holds for it.
QAccessibleInterface* text_view_factory(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String(TextView::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new TextViewAccessible(static_cast<TextView*>(object));
    // Null lets Qt go on to other factories and base classes.
    return nullptr;
}

// Offsets are ints in the accessibility interfaces: a text longer than that
// reads as its first INT_MAX units, and no offset handed out is negative.
QStringView reachable(const QString& text)
{
    // The result borrows the string's storage, so it must not outlive the string or a change to
    // it.
    return QStringView(text).first(std::min<qsizetype>(text.size(), INT_MAX));
}

int clamped(qsizetype offset, QStringView text)
{
    // The cast loses nothing only if `text` came from reachable(). With 5 units, offset 9 gives 5
    // and -1 gives 0.
    return int(std::clamp<qsizetype>(offset, 0, text.size()));
}

} // namespace

void install_text_view_accessible()
{
    // A local static is initialised once, so later calls do not register the factory again.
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

// The cast rests on the constructor, which takes nothing but a TextView.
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
    // The value is the whole string, not cut at INT_MAX, as no offset is involved.
    if (t == QAccessible::Value)
        return view()->text();
    return QAccessibleWidget::text(t);
}

void* TextViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must come before the conversion to void*: the text interface is the second base,
    // and its address differs from `this`.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Any index but 0, or no selection, answers 0,0. Start never exceeds end, whichever way the
// selection was made.
void TextViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !view()->has_selection())
        return;
    const QStringView text = reachable(view()->text());
    *startOffset = clamped(view()->selection_start(), text);
    *endOffset = clamped(view()->selection_end(), text);
}

int TextViewAccessible::selectionCount() const
{
    return view()->has_selection() ? 1 : 0;
}

// The view holds a single selection, so adding one replaces it.
void TextViewAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

// Collapses the anchor onto the cursor, so the caret stays where it is.
void TextViewAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        view()->set_selection(view()->cursor_position(), view()->cursor_position());
}

// The start becomes the anchor and the end the cursor, so the caret lands at endOffset.
void TextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        view()->set_selection(startOffset, endOffset);
}

int TextViewAccessible::cursorPosition() const
{
    return clamped(view()->cursor_position(), reachable(view()->text()));
}

void TextViewAccessible::setCursorPosition(int position)
{
    view()->set_selection(position, position);
}

QString TextViewAccessible::text(int startOffset, int endOffset) const
{
    const QStringView all = reachable(view()->text());
    // These checks keep the length below from going negative. Of 10 units, (7, 20) gives the last
    // three and (10, 20) an empty string.
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size())
        return QString();
    return all.sliced(startOffset, std::min<qsizetype>(endOffset, all.size()) - startOffset).toString();
}

int TextViewAccessible::characterCount() const
{
    return int(reachable(view()->text()).size());
}

QRect TextViewAccessible::characterRect(int offset) const
{
    // An offset equal to the count is let through: it is the caret's place after the last
    // character.
    if (offset < 0 || offset > characterCount())
        return QRect();
    const QRect local = view()->character_rect(offset);
    return QRect(view()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int TextViewAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    // position_at() answers the nearest position for a point, so one outside the viewport has to
    // be turned away first.
    if (!view()->viewport()->rect().contains(local))
        return -1;
    return clamped(view()->position_at(local), reachable(view()->text()));
}

void TextViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The start comes last, so it has the final say on the scroll position when both ends do not
    // fit.
    view()->ensure_visible(endIndex);
    view()->ensure_visible(startIndex);
}

namespace {

QString rgb(const QColor& colour)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// The font and the colours the view draws its text with, in the text
// attributes' words and in the order Qt's own text areas give them. The
// family is the one the font matched, not the one asked for.
QString drawn_attributes(const TextView& view)
{
    const QFontInfo font(view.font());
    QString family;
    for (const QChar c : font.family()) {
        // A backslash goes before each character that has a meaning in the attribute string: a
        // family A;B is written A\;B, and its semicolon does not end the attribute.
        if (QStringView(u"\\:,=;\"").contains(c))
            family += u'\\';
        family += c;
    }
    QString attributes = QStringLiteral("font-family:\"%1\";").arg(family);
    if (font.pointSize() > 0)
        attributes += QStringLiteral("font-size:%1pt;").arg(font.pointSize());
    // Weights shrink to two words: anything heavier than Normal, Medium included, reads as bold,
    // and lighter ones as normal.
    attributes += font.weight() > QFont::Normal ? u"font-weight:bold;"_qs : u"font-weight:normal;"_qs;
    attributes += font.style() == QFont::StyleItalic  ? u"font-style:italic;"_qs
        : font.style() == QFont::StyleOblique          ? u"font-style:oblique;"_qs
                                                      : u"font-style:normal;"_qs;
    if (font.underline())
        attributes += u"text-underline-style:solid;text-underline-type:single;"_qs;
    attributes += u"text-position:baseline;"_qs;
    // The background comes from the viewport, the widget painted on, by its own role; the text
    // colour comes from the view's palette.
    const QWidget* paper = view.viewport();
    const QColor background = paper->palette().color(paper->backgroundRole());
    attributes += QStringLiteral("background-color:%1;").arg(rgb(background));
    attributes += QStringLiteral("color:%1;").arg(rgb(view.palette().color(QPalette::Text)));
    return attributes;
}

} // namespace

// -1 stands for the end of the text, -2 for the caret.
int TextViewAccessible::resolved(int offset) const
{
    // Both special values are replaced by offsets within the reachable text; any other offset
    // passes unchanged to text_around().
    if (offset == -1)
        return characterCount();
    if (offset == -2)
        return cursorPosition();
    return offset;
}

// This and the next two differ only in the direction given to text_around(): -1 for before, 1 for
// after, 0 for at.
QString TextViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    return text_around(reachable(view()->text()), resolved(offset), -1, boundaryType, startOffset,
                       endOffset);
}

QString TextViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return text_around(reachable(view()->text()), resolved(offset), 1, boundaryType, startOffset,
                       endOffset);
}

QString TextViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    return text_around(reachable(view()->text()), resolved(offset), 0, boundaryType, startOffset,
                       endOffset);
}

// The range answered is the whole reachable text for any offset, so a client stepping from run to
// run is done after one.
QString TextViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One font and one pair of colours for the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return drawn_attributes(*view());
}

} // namespace quindle
