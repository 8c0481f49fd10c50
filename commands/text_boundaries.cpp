#include "text_boundaries.h"

#include <algorithm>
#include <utility>

namespace quindle {

namespace {

// A stretch of a text, read by QAccessibleTextInterface's own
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

} // namespace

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

} // namespace quindle
