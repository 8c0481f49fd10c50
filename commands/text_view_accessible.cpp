#include "text_view_accessible.h"

#include "text_view.h"

#include <algorithm>
#include <utility>

namespace quindle {

namespace {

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
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TextViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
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
    view()->ensureVisible(endIndex);
    view()->ensureVisible(startIndex);
}

namespace {

// A stretch of the view's text, read by QAccessibleTextInterface's own
// boundary search. That search copies the whole text for each question: a
// screen reader asks at every caret move, and over 100 Mi characters each
// key press would wait for it.
class TextStretch : public QAccessibleTextInterface {
public:
    TextStretch(QStringView text, qsizetype from, qsizetype to)
        : stretch_(text.sliced(from, to - from).toString()), from_(from)
    {
    }

    QString around(int offset, int where, QAccessible::TextBoundaryType type, int* start, int* end) const
    {
        const int local = int(offset - from_);
        int local_start = -1;
        int local_end = -1;
        const QString found = where < 0
            ? QAccessibleTextInterface::textBeforeOffset(local, type, &local_start, &local_end)
            : where > 0 ? QAccessibleTextInterface::textAfterOffset(local, type, &local_start, &local_end)
                        : QAccessibleTextInterface::textAtOffset(local, type, &local_start, &local_end);
        *start = local_start < 0 ? local_start : int(local_start + from_);
        *end = local_end < 0 ? local_end : int(local_end + from_);
        return found;
    }

    QString text(int start, int end) const override { return stretch_.mid(start, end - start); }
    int characterCount() const override { return int(stretch_.size()); }
    // Not asked by the boundary search.
    void selection(int, int*, int*) const override {}
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int*, int*) const override { return {}; }

private:
    QString stretch_;
    qsizetype from_;
};

// Where the search around `offset` may look: characters, words and
// sentences within some thousands of characters of it; lines (paragraphs)
// from the start of the one before to the end of the one after.
std::pair<qsizetype, qsizetype> stretch_around(QStringView text, qsizetype offset,
                                               QAccessible::TextBoundaryType type)
{
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    if (type == QAccessible::NoBoundary)
        return {0, text.size()};
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
        qsizetype from = offset > 0 ? text.lastIndexOf(u'\n', offset - 1) : -1;
        if (from > 0)
            from = text.lastIndexOf(u'\n', from - 1);
        qsizetype to = text.indexOf(u'\n', offset);
        if (to >= 0)
            to = text.indexOf(u'\n', to + 1);
        return {from < 0 ? 0 : from + 1, to < 0 ? text.size() : to + 1};
    }
    constexpr qsizetype reach = 8192;
    qsizetype from = std::max<qsizetype>(0, offset - reach);
    qsizetype to = std::min(text.size(), offset + reach);
    // Never half a surrogate pair at either end.
    if (from > 0 && text[from].isLowSurrogate())
        --from;
    if (to < text.size() && text[to].isLowSurrogate())
        ++to;
    return {from, to};
}

QString text_around(QStringView text, int offset, int where, QAccessible::TextBoundaryType type,
                    int* start, int* end)
{
    // Qt 6.4's own search never returns for the word or sentence at the
    // very end of a text: after the last character there is none.
    const bool word_or_sentence = type == QAccessible::WordBoundary || type == QAccessible::SentenceBoundary;
    if (where == 0 && word_or_sentence && offset == text.size()) {
        *start = *end = int(text.size());
        return QString();
    }
    const auto [from, to] = stretch_around(text, offset, type);
    return TextStretch(text, from, to).around(offset, where, type, start, end);
}

} // namespace

// -1 stands for the end of the text, -2 for the caret.
int TextViewAccessible::resolved(int offset) const
{
    if (offset == -1)
        return characterCount();
    if (offset == -2)
        return cursorPosition();
    return offset;
}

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
