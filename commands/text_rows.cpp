#include "text_rows.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#endif

namespace quindle {

namespace {

bool is_paragraph_break(char16_t c)
{
    return c == u'\n' || c == u'\r' || (c | 1) == u'\u2029';
}

// Widths in 1/64 pixel, as the text layout counts them, so that sums are
// exact and a row exactly as wide as the area still fits.
using Fixed = qint64;

Fixed to_fixed(qreal pixels)
{
    return std::llround(pixels * 64);
}

// Every character below U+0300 (Latin, Greek and the common punctuation)
// is a cluster of its own unless a combining character follows it: the
// common case costs one table look-up.
constexpr char16_t first_combining = 0x300;

class Advances {
public:
    explicit Advances(const QFont& font) : metrics_(font)
    {
        for (char16_t c = 0; c < first_combining; ++c)
            latin[c] = to_fixed(metrics_.horizontalAdvance(QChar(c)));
    }

    Fixed of(QStringView cluster)
    {
        if (cluster.size() == 1) {
            const char16_t c = cluster[0].unicode();
            if (c < first_combining)
                return latin[c];
            if (bmp_.empty())
                bmp_.assign(0x10000, -1);
            Fixed& advance = bmp_[c];
            if (advance < 0)
                advance = to_fixed(metrics_.horizontalAdvance(QChar(c)));
            return advance;
        }
        // The text outlives the build, so views into it are fine as keys.
        const auto found = clusters_.constFind(cluster);
        if (found != clusters_.cend())
            return *found;
        const Fixed advance = to_fixed(metrics_.horizontalAdvance(cluster.toString()));
        clusters_.insert(cluster, advance);
        return advance;
    }

    Fixed latin[first_combining];

private:
    QFontMetricsF metrics_;
    std::vector<Fixed> bmp_;
    QHash<QStringView, Fixed> clusters_;
};

// Grapheme cluster boundaries beyond the Latin fast path, found a window at
// a time: a window starts at a known boundary and looks a little further
// than the boundaries it hands out, since a cluster's end can depend on the
// character after it.
class Clusters {
public:
    qsizetype end_of(QStringView text, qsizetype at)
    {
        auto next = std::upper_bound(ends_.begin(), ends_.end(), at);
        if (at < window_start_ || next == ends_.end()) {
            fill(text, at);
            next = ends_.begin();
        }
        return *next;
    }

private:
    static constexpr qsizetype reach = 4096;
    static constexpr qsizetype slack = 64;

    void fill(QStringView text, qsizetype at)
    {
        qsizetype stop = at + 1;
        const qsizetype limit = std::min(text.size(), at + reach + slack);
        while (stop < limit && !is_paragraph_break(text[stop].unicode()))
            ++stop;
        const bool whole = stop < at + reach + slack;
        ends_.clear();
        window_start_ = at;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.mid(at, stop - at));
        for (qsizetype b = finder.toNextBoundary(); b > 0; b = finder.toNextBoundary()) {
            if (!whole && b > reach && !ends_.empty())
                break;
            ends_.push_back(at + b);
        }
        if (ends_.empty())
            ends_.push_back(stop);
    }

    std::vector<qsizetype> ends_;
    qsizetype window_start_ = -1;
};

// Scripts whose letters join or change shape in a word, so that a word is
// narrower or wider than its clusters alone: Arabic, Syriac, Thaana, N'Ko,
// the Indic scripts, Tibetan, Myanmar, Khmer, Mongolian and the Arabic
// presentation forms.
bool needs_shaping(char16_t c)
{
    return (c >= 0x0600 && c < 0x0E00) || (c >= 0x0F00 && c < 0x1100) || (c >= 0x1780 && c < 0x18B0)
        || (c >= 0xA800 && c < 0xAC00) || (c >= 0xFB50 && c < 0xFE00) || (c >= 0xFE70 && c < 0xFF00);
}

// A row ending its paragraph this far short of the width is not measured
// again: shaping never widens a row by a quarter.
bool near_the_edge(qint64 x, qint64 max_width)
{
    return x * 4 > max_width * 3;
}

// Where the text layout itself would end a row of text[from, to).
qsizetype shaped_fit(QStringView text, const QFont& font, qreal width, qreal tab_stop,
                     qsizetype from, qsizetype to)
{
    QTextLayout layout(text.mid(from, to - from).toString(), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    option.setTabStopDistance(tab_stop);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    return from + line.textLength();
}

// Threads only where the address space is not cut short: their stacks and
// the parts' row lists come on top, and running out of memory in a thread
// cannot be ended as cleanly.
bool address_space_is_ample()
{
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    return limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= (rlim_t(1) << 31);
#else
    return true;
#endif
}

} // namespace

qsizetype paragraph_break_at(QStringView text, qsizetype position)
{
    if (position >= text.size() || !is_paragraph_break(text[position].unicode()))
        return 0;
    return text[position] == u'\r' && position + 1 < text.size() && text[position + 1] == u'\n' ? 2 : 1;
}

void TextRows::clear()
{
    starts_.assign(1, 0);
    right_to_left_.assign(1, false);
}

void TextRows::add_row(qsizetype start, bool new_paragraph)
{
    const bool rtl = !new_paragraph && right_to_left_.back();
    starts_.push_back(start);
    right_to_left_.push_back(rtl);
    if (new_paragraph)
        paragraph_row_ = count() - 1;
}

void TextRows::set_right_to_left()
{
    std::fill(right_to_left_.begin() + paragraph_row_, right_to_left_.end(), true);
}

void TextRows::build_part(QStringView text, const QFont& font, qreal width, qreal tab_stop)
{
    clear();
    Advances advances(font);
    Clusters clusters;
    const Fixed max_width = to_fixed(width);
    const Fixed tab = std::max<Fixed>(1, to_fixed(tab_stop));
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();

    bool strong_latin[first_combining];
    for (char16_t c = 0; c < first_combining; ++c)
        strong_latin[c] = QChar(c).direction() == QChar::DirL;
    paragraph_row_ = 0;
    bool direction_known = false;

    Fixed x = 0;
    qsizetype row_start = 0;
    qsizetype k = 0;
    // A row holding a script whose letters change shape with their
    // neighbours is measured as a whole before it is closed.
    bool shaped_row = false;
    // Closes the current row early when it is wider than the estimate had
    // it; the scan then starts again where the row now ends.
    const auto cut_shaped_row = [&](qsizetype end) {
        if (!shaped_row)
            return false;
        shaped_row = false;
        const qsizetype fit = shaped_fit(text, font, width, tab_stop, row_start, end);
        if (fit <= row_start || fit == end || fit == k)
            return false;
        add_row(fit, false);
        row_start = k = fit;
        x = 0;
        return true;
    };
    for (;;) {
        // The common case in a loop of its own, on locals the compiler can
        // keep in registers: characters below U+0300 other than tabs and
        // paragraph breaks, each followed by another such.
        if (!shaped_row) {
            // A row break is left to the general case below.
            Fixed fast_x = x;
            qsizetype fast_k = k;
            const qsizetype fast_row_start = row_start;
            bool fast_direction_known = direction_known;
            while (fast_k + 1 < n) {
                const char16_t c = p[fast_k];
                if (std::max(c, p[fast_k + 1]) >= first_combining || c == u'\t' || c == u'\n'
                    || c == u'\r')
                    break;
                const Fixed advance = advances.latin[c];
                if (((fast_x + advance > max_width && c != u' ') || fast_k + 1 - fast_row_start > longest_row)
                    && fast_k > fast_row_start)
                    break;
                fast_x += advance;
                fast_direction_known |= strong_latin[c];
                ++fast_k;
            }
            x = fast_x;
            k = fast_k;
            direction_known = fast_direction_known;
        }
        if (k == n) {
            if (near_the_edge(x, max_width) && cut_shaped_row(n))
                continue;
            break;
        }
        const char16_t c = p[k];
        qsizetype length = 1;
        Fixed advance;
        if (c < first_combining && (k + 1 == n || p[k + 1] < first_combining) && c != u'\n'
            && c != u'\r') {
            advance = c == u'\t' ? tab - x % tab : advances.latin[c];
            direction_known |= strong_latin[c];
        } else if (is_paragraph_break(c)) {
            if (near_the_edge(x, max_width) && cut_shaped_row(k))
                continue;
            shaped_row = false;
            k += paragraph_break_at(text, k);
            add_row(k, true);
            row_start = k;
            x = 0;
            direction_known = false;
            continue;
        } else {
            length = clusters.end_of(text, k) - k;
            advance = advances.of(text.mid(k, length));
            shaped_row |= needs_shaping(c);
            if (!direction_known) {
                const char32_t code = QChar::isHighSurrogate(c) && length > 1
                    ? QChar::surrogateToUcs4(c, p[k + 1]) : c;
                const QChar::Direction direction = QChar::direction(code);
                if (direction == QChar::DirR || direction == QChar::DirAL) {
                    set_right_to_left();
                    direction_known = true;
                } else {
                    direction_known = direction == QChar::DirL;
                }
            }
        }
        // Spaces hang past the end of a row, as the text layout lets them.
        const bool too_wide = x + advance > max_width && c != u' ';
        if ((too_wide || k + length - row_start > longest_row) && k > row_start) {
            if (cut_shaped_row(k + length))
                continue;
            add_row(k, false);
            row_start = k;
            x = 0;
            if (c == u'\t')
                advance = tab;
        }
        x += advance;
        k += length;
    }
}

void TextRows::build(QStringView text, const QFont& font, qreal width, qreal tab_stop)
{
    // A big text of many lines is cut at line breaks into parts, one a
    // thread; each part's rows start at a paragraph, as they would anyway.
    constexpr qsizetype parallel_from = 4 << 20;
    const int threads = std::clamp(QThread::idealThreadCount(), 1, 8);
    std::vector<qsizetype> bounds{0};
    if (text.size() >= parallel_from && address_space_is_ample()) {
        for (int i = 1; i < threads; ++i) {
            const qsizetype at = text.indexOf(u'\n', std::max(bounds.back(), text.size() / threads * i));
            if (at < 0 || at + 1 >= text.size())
                break;
            if (at + 1 > bounds.back())
                bounds.push_back(at + 1);
        }
    }
    bounds.push_back(text.size());
    if (bounds.size() == 2) {
        build_part(text, font, width, tab_stop);
        return;
    }

    const size_t count = bounds.size() - 1;
    std::vector<TextRows> parts(count);
    const std::vector<QFont> fonts(count, font);
    const auto build_one = [&](size_t i) {
        parts[i].build_part(text.mid(bounds[i], bounds[i + 1] - bounds[i]), fonts[i], width, tab_stop);
    };
    // A failure in a worker (memory running out) is thrown here, as it
    // would be without threads. Small stacks: a part needs little, and the
    // address space may be short.
    std::vector<std::exception_ptr> failures(count);
    std::vector<std::unique_ptr<QThread>> workers;
    std::vector<size_t> inline_parts{0};
    for (size_t i = 1; i < count; ++i) {
        std::unique_ptr<QThread> worker(QThread::create([&, i] {
            try {
                build_one(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }));
        worker->setStackSize(1 << 20);
        worker->start();
        if (worker->isRunning() || worker->isFinished())
            workers.push_back(std::move(worker));
        else
            inline_parts.push_back(i); // no thread to be had
    }
    for (const size_t i : inline_parts) {
        try {
            build_one(i);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    }
    for (const std::unique_ptr<QThread>& worker : workers)
        worker->wait();
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }

    // Every part but the last ends with a line break, so with an empty row
    // where the next part's first row starts.
    starts_.clear();
    right_to_left_.clear();
    size_t rows = 0;
    for (const TextRows& part : parts)
        rows += part.starts_.size();
    starts_.reserve(rows);
    right_to_left_.reserve(rows);
    for (size_t i = 0; i < count; ++i) {
        const TextRows& part = parts[i];
        const size_t take = i + 1 < count ? part.starts_.size() - 1 : part.starts_.size();
        for (size_t j = 0; j < take; ++j) {
            starts_.push_back(part.starts_[j] + bounds[i]);
            right_to_left_.push_back(part.right_to_left_[j]);
        }
    }
    parts.clear();
#ifdef __GLIBC__
    // The parts' rows were allocated in the workers' arenas: freed, they
    // stay with the process (a quarter of the text's size for 100 MiB of
    // lines) until given back here.
    malloc_trim(0);
#endif
}

qsizetype TextRows::end(QStringView text, qsizetype row) const
{
    if (row + 1 >= count())
        return text.size();
    const qsizetype next = start(row + 1);
    if (!starts_paragraph(text, row + 1))
        return next;
    if (text[next - 1] == u'\n' && next >= 2 && text[next - 2] == u'\r')
        return next - 2;
    return next - 1;
}

qsizetype TextRows::row_of(qsizetype position) const
{
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return qsizetype(after - starts_.begin()) - 1;
}

bool TextRows::starts_paragraph(QStringView text, qsizetype row) const
{
    const qsizetype s = start(row);
    return s == 0 || is_paragraph_break(text[s - 1].unicode());
}

} // namespace quindle
