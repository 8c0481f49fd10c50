#include "text_boundaries.h"

#include "line_breaks.h"
#include "text_limits.h"

#include <algorithm>
#include <utility>

namespace quindle {

namespace {

int clamped(qsizetype offset, QStringView text)
{
    return int(std::clamp<qsizetype>(offset, 0, text.size()));
}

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

bool is_regional_indicator_at(QStringView text, qsizetype i)
{
    // U+1F1E6 to U+1F1FF: D83C DDE6 to D83C DDFF.
    const auto low = [](QChar c) { return c.unicode() >= 0xDDE6 && c.unicode() <= 0xDDFF; };
    if (text[i].unicode() == 0xD83C)
        return i + 1 < text.size() && low(text[i + 1]);
    return low(text[i]) && i > 0 && text[i - 1].unicode() == 0xD83C;
}

bool is_mark_or_format(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

// Whether how the text breaks just after position `i` depends on what comes
// before it, further back than a few characters: a mark or a joiner
// belongs to what it follows, flags pair up from the start of their run,
// and whether a sentence ends before spaces and closing quotes depends on
// what is before them.
bool leans_back(QStringView text, qsizetype i, QAccessible::TextBoundaryType type)
{
    const QChar c = text[i];
    if (c.isLowSurrogate() || is_mark_or_format(c) || is_regional_indicator_at(text, i))
        return true;
    if (type != QAccessible::SentenceBoundary)
        return false;
    switch (c.category()) {
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
        return true;
    default:
        return c.isSpace() || c == u'"' || c == u'\'';
    }
}

// Where a sentence rule that looks ahead, past any run of digits, spaces
// and punctuation, for a lower-case letter stops looking.
bool stops_the_look_ahead(QChar c)
{
    if (line_breaks::ends_sentence_paragraph(c.unicode()))
        return true;
    switch (c.unicode()) {
    case u'.':
    case u'!':
    case u'?':
        return true;
    default:
        return c.isLetter();
    }
}

// Where the search around `offset` may look: lines (paragraphs) from the
// start of the one before to the end of the one after; characters, words
// and sentences some `reach` units either side of it. The stretch starts
// where the text before does not change how it breaks, and takes in what
// the breaks before its end look ahead for, so that only at its two ends
// may a boundary be found that the whole text does not have.
std::pair<qsizetype, qsizetype> stretch_around(QStringView text, qsizetype offset,
                                               QAccessible::TextBoundaryType type, qsizetype reach)
{
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
        constexpr QChar end = line_breaks::reader_line_end;
        qsizetype from = offset > 0 ? text.lastIndexOf(end, offset - 1) : -1;
        if (from > 0)
            from = text.lastIndexOf(end, from - 1);
        qsizetype to = text.indexOf(end, offset);
        if (to >= 0)
            to = text.indexOf(end, to + 1);
        return {from < 0 ? 0 : from + 1, to < 0 ? text.size() : to + 1};
    }
    qsizetype from = std::max<qsizetype>(0, offset - reach);
    while (from > 0 && leans_back(text, from, type))
        --from;
    qsizetype to = offset + std::min(text.size() - offset, reach);
    const qsizetype size = text.size();
    if (type == QAccessible::SentenceBoundary) {
        while (to < size && !stops_the_look_ahead(text[to]))
            ++to;
        to = std::min(size, to + 1);
    } else {
        // Marks and joiners go with what they follow; a word's rules look
        // one character past them.
        while (to < size && (text[to].isLowSurrogate() || is_mark_or_format(text[to])))
            ++to;
        if (type == QAccessible::WordBoundary && to < size) {
            ++to;
            if (to < size && text[to].isLowSurrogate())
                ++to;
        }
    }
    return {from, to};
}

// Where there is no such piece of text: none, at the offset asked.
QString nothing_at(QStringView text, qsizetype offset, int* start, int* end)
{
    *start = *end = clamped(offset, text);
    return QString();
}

} // namespace

QString text_around(QStringView text, int offset, int where, QAccessible::TextBoundaryType type,
                    int* start, int* end)
{
    if (offset < 0 || offset > text.size())
        return nothing_at(text, offset, start, end);
    if (type == QAccessible::NoBoundary) {
        if (where != 0)
            return nothing_at(text, offset, start, end);
        *start = 0;
        *end = int(text.size());
        return text.toString();
    }
    // Qt 6.4's own search never returns for the word or sentence at the
    // very end of a text: after the last character there is none.
    const bool word_or_sentence = type == QAccessible::WordBoundary || type == QAccessible::SentenceBoundary;
    if (where == 0 && word_or_sentence && offset == text.size())
        return nothing_at(text, offset, start, end);
    // A stretch cut short makes a boundary where it is cut: an answer that
    // comes near a cut (a word longer than the stretch) is asked again of
    // a stretch twice as long. Lines come whole already. Past some
    // megabytes a longer stretch is taken only while the memory is there
    // for it (its copy, the search's marks and the answer); short of that,
    // the answer stays as found.
    constexpr qsizetype first_reach = 8192;
    constexpr qsizetype reach_without_asking = 1 << 20;
    constexpr qint64 bytes_per_unit = 5;
    const bool lines = type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary;
    for (qsizetype reach = first_reach;; reach *= 2) {
        const auto [from, to] = stretch_around(text, offset, type, reach);
        const QString found = TextStretch(text, from, to).around(offset, where, type, start, end);
        // Nothing before or after may be the cut's doing, on the side
        // looked at; nothing at an offset is Qt's answer past the end.
        const bool none = *start < 0 || *end < 0;
        const bool cut_before = from > 0;
        const bool cut_after = to < text.size();
        const qsizetype guard = reach / 4;
        const bool clear = none
            ? !(where < 0 && cut_before) && !(where > 0 && cut_after)
            : (!cut_before || *start - from >= guard) && (!cut_after || to - *end >= guard);
        const bool can_grow = !lines && (cut_before || cut_after);
        if (!clear && can_grow) {
            const qsizetype next = std::min<qsizetype>(text.size(), 4 * reach);
            if (next <= reach_without_asking || available_memory() >= bytes_per_unit * next)
                continue;
        }
        return none ? nothing_at(text, offset, start, end) : found;
    }
}

} // namespace quindle
