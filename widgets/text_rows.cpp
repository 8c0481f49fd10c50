#include "text_rows.h"

#include "line_breaks.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
    return line_breaks::ends_view_row(c);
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
// common case costs one look-up, in a copy of the font's shared table that
// this wrap keeps in step with it; the others are measured as they come.
class Advances {
public:
    // Wider than any row, so that the common case leaves a character not
    // measured yet to the general one, which measures it. Spaces hang past
    // the end of a row, in the common case too: the space is measured first.
    static constexpr Fixed not_measured = Fixed(1) << 40;

    Advances(const QFont& font, const LatinAdvances& shared) : shared_(shared), metrics_(font)
    {
        for (char16_t c = 0; c < first_combining; ++c) {
            const Fixed advance = shared.known(c);
            latin[c] = advance >= 0 ? advance : not_measured;
        }
        of_latin(u' ');
    }

    Fixed of_latin(char16_t c)
    {
        Fixed& advance = latin[c];
        if (advance == not_measured)
            advance = shared_.of(c, metrics_);
        return advance;
    }

    Fixed of(QStringView cluster)
    {
        if (cluster.size() == 1) {
            const char16_t c = cluster[0].unicode();
            if (c < first_combining)
                return of_latin(c);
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
    const LatinAdvances& shared_;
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

// How far before the end of a part its rows may differ from those of the
// whole text: the part's end closes its last row, and the cluster search
// looks a little ahead. A row holds at most longest_row units and a cluster.
constexpr qsizetype unsure_reach = 2 * longest_row;

// Where a long paragraph may be cut for a thread: after a space, before a
// character that starts a cluster whatever comes before it.
bool cluster_starts_after_space(QStringView text, qsizetype at)
{
    if (at <= 0 || at >= text.size() || text[at - 1] != u' ' || is_paragraph_break(text[at].unicode()))
        return false;
    const char16_t c = text[at].unicode();
    if (QChar::isLowSurrogate(c))
        return false;
    const char32_t code = QChar::isHighSurrogate(c) && at + 1 < text.size() ? QChar::surrogateToUcs4(c, text[at + 1].unicode()) : c;
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Symbol_Modifier:
        return false;
    default:
        return true;
    }
}

} // namespace

QFont font_of_its_own(const QFont& font)
{
    // Any change detaches it; changed back, it is the same font.
    QFont own(font);
    own.setWordSpacing(font.wordSpacing() + 1);
    own.setWordSpacing(font.wordSpacing());
    return own;
}

namespace {

// Units of the scripts whose letters change shape with their neighbours.
qsizetype shaped_units(const char16_t* p, qsizetype n)
{
    qsizetype shaped = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        shaped += ((c >= 0x0600) & (c < 0x0E00)) | ((c >= 0x0F00) & (c < 0x1100)) | ((c >= 0x1780) & (c < 0x18B0))
            | ((c >= 0xA800) & (c < 0xAC00)) | ((c >= 0xFB50) & (c < 0xFE00)) | ((c >= 0xFE70) & (c < 0xFF00));
    }
    return shaped;
}

} // namespace

qsizetype wrap_cost(QStringView text)
{
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype shaped = 0;
    qsizetype i = 0;
#ifdef __SSE2__
    // Most texts lie below U+0600, where no unit is shaped: 32 units at a
    // time tell so at once, and only a step with a unit above is counted.
    // Every upload, Encode and Decode asks this of its whole text.
    constexpr qsizetype step = 32;
    const __m128i below_shaped = _mm_set1_epi16(0x05FF);
    for (; i + step <= n; i += step) {
        const auto* v = reinterpret_cast<const __m128i*>(p + i);
        const __m128i over = _mm_or_si128(
            _mm_or_si128(_mm_subs_epu16(_mm_loadu_si128(v), below_shaped),
                         _mm_subs_epu16(_mm_loadu_si128(v + 1), below_shaped)),
            _mm_or_si128(_mm_subs_epu16(_mm_loadu_si128(v + 2), below_shaped),
                         _mm_subs_epu16(_mm_loadu_si128(v + 3), below_shaped)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(over, _mm_setzero_si128())) != 0xFFFF)
            shaped += shaped_units(p + i, step);
    }
#endif
    shaped += shaped_units(p + i, n - i);
    return n + (shaped_unit_cost - 1) * shaped;
}

qsizetype paragraph_break_at(QStringView text, qsizetype position)
{
    if (position >= text.size() || !is_paragraph_break(text[position].unicode()))
        return 0;
    return text[position] == u'\r' && position + 1 < text.size() && text[position + 1] == u'\n' ? 2 : 1;
}

void TextRows::clear()
{
    // The rows of a big text take megabytes: they go, not only their values.
    starts_ = std::vector<qsizetype>{0};
    right_to_left_ = std::vector<bool>{false};
    tail_from_ = 0;
    tail_stride_ = 1;
    tail_rows_ = 0;
}

void TextRows::build_first(QStringView text, const QFont& font, const LatinAdvances* advances, qreal width,
                           qreal tab_stop, qsizetype units)
{
    const qsizetype n = text.size();
    // To the end of the paragraph the wanted length ends in, if it ends soon.
    qsizetype first = std::min(n, units);
    const qsizetype look_until = std::min(n, first + 16 * 1024);
    while (first < look_until && !is_paragraph_break(text[first].unicode()))
        ++first;
    if (first < look_until)
        first += paragraph_break_at(text, first);
    else if (first < n && QChar::isLowSurrogate(text[first].unicode()))
        ++first;
    build(text.first(first), font, advances, width, tab_stop, 1);
    if (first == n)
        return;
    // The empty row after the last paragraph break is the first standing in.
    if (starts_.size() > 1 && starts_.back() == first) {
        starts_.pop_back();
        right_to_left_.pop_back();
    }
    tail_from_ = first;
    tail_stride_ = std::clamp<qsizetype>(first / qsizetype(starts_.size()), 1, longest_row);
    tail_rows_ = (n - first + tail_stride_ - 1) / tail_stride_;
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

void TextRows::build_part(QStringView text, const QFont& font, const LatinAdvances& latin, qreal width,
                          qreal tab_stop, const std::atomic<bool>* stop)
{
    clear();
    // Asked every so many rows whether to go on.
    constexpr size_t rows_between_looks = 256;
    const auto stopped = [&] {
        return stop && starts_.size() % rows_between_looks == 0 && stop->load(std::memory_order_relaxed);
    };
    Advances advances(font, latin);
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
            // A row's end and characters not measured yet are left to the
            // general case below.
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
                if ((fast_x + advance > max_width && c != u' ') || fast_k + 1 - fast_row_start > longest_row)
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
            advance = c == u'\t' ? tab - x % tab : advances.of_latin(c);
            direction_known |= strong_latin[c];
        } else if (is_paragraph_break(c)) {
            if (near_the_edge(x, max_width) && cut_shaped_row(k))
                continue;
            shaped_row = false;
            k += paragraph_break_at(text, k);
            add_row(k, true);
            if (stopped())
                return;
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
            if (stopped())
                return;
            row_start = k;
            x = 0;
            if (c == u'\t')
                advance = tab;
        }
        x += advance;
        k += length;
    }
}

std::vector<TextRows::Cut> TextRows::cuts_for_threads(QStringView text, int most_threads)
{
    // A big text, or one costly to wrap, is cut into parts, one a thread:
    // at a line break near where each part should start, or else within the
    // paragraph, between clusters.
    constexpr qsizetype parallel_from = 4 << 20;
    // A part much longer than what is wrapped again at a cut.
    constexpr qsizetype shortest_part = 4 * unsure_reach;
    const qsizetype n = text.size();
    const int threads = int(std::clamp<qsizetype>(std::min<qsizetype>(QThread::idealThreadCount(), n / shortest_part),
                                                  1, std::max(1, most_threads)));
    std::vector<Cut> cuts{{0, false}};
    if (threads > 1 && (n >= parallel_from || wrap_cost(text) >= parallel_from) && address_space_is_ample()) {
        const qsizetype part = n / threads;
        for (int i = 1; i < threads; ++i) {
            const qsizetype target = std::max(cuts.back().at + 1, part * i);
            const qsizetype line_end = text.mid(target, std::min(n - target, part / 2)).indexOf(u'\n');
            if (line_end >= 0 && target + line_end + 1 < n) {
                cuts.push_back({target + line_end + 1, false});
                continue;
            }
            const qsizetype search_end = std::min(n, target + 4096);
            for (qsizetype at = target; at < search_end; ++at) {
                if (cluster_starts_after_space(text, at)) {
                    cuts.push_back({at, true});
                    break;
                }
            }
        }
    }
    cuts.push_back({n, false});
    return cuts;
}

namespace {

// Runs job(i) for every i below `count`: the first here, each other in a
// thread of its own where one can be had. A failure in a worker (memory
// running out) is thrown here, as it would be without threads. Small
// stacks: a job needs little, and the address space may be short.
void run_in_threads(size_t count, const std::function<void(size_t)>& job)
{
    std::vector<std::exception_ptr> failures(count);
    std::vector<std::unique_ptr<QThread>> workers;
    std::vector<size_t> inline_jobs{0};
    for (size_t i = 1; i < count; ++i) {
        std::unique_ptr<QThread> worker(QThread::create([&, i] {
            try {
                job(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }));
        worker->setStackSize(1 << 20);
        worker->start();
        if (worker->isRunning() || worker->isFinished())
            workers.push_back(std::move(worker));
        else
            inline_jobs.push_back(i); // no thread to be had
    }
    for (const size_t i : inline_jobs) {
        try {
            job(i);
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
}

// The last of `starts` (each `offset` on) sure to be a row start of the
// whole text although the rows were wrapped only up to `cut`: far enough
// before it, or where a paragraph starts.
qsizetype sure_row_before(QStringView text, const std::vector<qsizetype>& starts, qsizetype offset, qsizetype cut)
{
    for (auto row = starts.rbegin(); row != starts.rend(); ++row) {
        const qsizetype at = *row + offset;
        if (at <= cut - unsure_reach || at == 0 || is_paragraph_break(text[at - 1].unicode()))
            return at;
    }
    return starts.front() + offset;
}

} // namespace

void TextRows::build(QStringView text, const QFont& font, qreal width, qreal tab_stop, int most_threads)
{
    build(text, font, nullptr, width, tab_stop, most_threads);
}

void TextRows::build(QStringView text, const QFont& font, const LatinAdvances* advances, qreal width,
                     qreal tab_stop, int most_threads, const std::atomic<bool>* stop)
{
    if (text.isEmpty()) {
        clear();
        return;
    }
    tail_rows_ = 0;
    std::optional<LatinAdvances> own;
    if (!advances)
        advances = &own.emplace();
    const LatinAdvances& latin = *advances;
    const std::vector<Cut> cuts = cuts_for_threads(text, most_threads);
    if (cuts.size() == 2) {
        build_part(text, font, latin, width, tab_stop, stop);
        return;
    }

    const size_t count = cuts.size() - 1;
    std::vector<TextRows> parts(count);
    std::vector<QFont> fonts;
    for (size_t i = 0; i < count; ++i)
        fonts.push_back(font_of_its_own(font));
    run_in_threads(count, [&](size_t i) {
        parts[i].build_part(text.mid(cuts[i].at, cuts[i + 1].at - cuts[i].at), fonts[i], latin, width, tab_stop,
                            stop);
    });
    if (stop && stop->load()) {
        clear();
        return;
    }
    // A part cut off within a paragraph started a row at the cut, which the
    // whole text need not have. The part before it wraps on past the cut
    // until a row starts where the part has one too: from there on the
    // rows are the same.
    std::vector<Rejoin> rejoins(count);
    run_in_threads(count, [&](size_t i) {
        if (i == 0 || !cuts[i].in_paragraph)
            return;
        rejoins[i] = rejoin(text, fonts[i], latin, width, tab_stop,
                            sure_row_before(text, parts[i - 1].starts_, cuts[i - 1].at, cuts[i].at),
                            cuts[i].at, cuts[i + 1].at, parts[i].starts_);
    });
    merge(text, font, latin, width, tab_stop, cuts, parts, rejoins);
    parts.clear();
    rejoins.clear();
#ifdef __GLIBC__
    // The parts' rows were allocated in the workers' arenas: freed, they
    // stay with the process (a quarter of the text's size for 100 MiB of
    // lines) until given back here.
    malloc_trim(0);
#endif
}

TextRows::Rejoin TextRows::rejoin(QStringView text, const QFont& font, const LatinAdvances& latin, qreal width,
                                  qreal tab_stop, qsizetype resume, qsizetype from, qsizetype to,
                                  const std::vector<qsizetype>& part_starts)
{
    Rejoin joined;
    joined.resume = resume;
    constexpr qsizetype window = 8 * unsure_reach;
    bool whole = false; // to the part's end at once
    for (;;) {
        const qsizetype end = whole ? to : std::min(to, resume + window);
        TextRows again;
        again.build_part(text.mid(resume, end - resume), font, latin, width, tab_stop);
        // Its own last rows are as unsure, unless the part ends there.
        const qsizetype sure_until = end == to ? to : end - unsure_reach;
        size_t j = 0;
        for (; j < again.starts_.size(); ++j) {
            const qsizetype row_start = resume + again.starts_[j];
            if (row_start > sure_until)
                break;
            if (row_start < from)
                continue;
            const auto found = std::lower_bound(part_starts.begin(), part_starts.end(), row_start - from);
            if (found != part_starts.end() && *found == row_start - from) {
                joined.first = size_t(found - part_starts.begin());
                break;
            }
        }
        const bool met = j < again.starts_.size() && resume + again.starts_[j] <= sure_until;
        // On from the last sure row; a window of one sure row (one cluster
        // of thousands of marks) goes on to the part's end.
        if (!met && end < to && j < 2) {
            whole = true;
            continue;
        }
        const size_t take = met || end == to ? j : j - 1;
        for (size_t k = 0; k < take; ++k) {
            joined.starts.push_back(resume + again.starts_[k]);
            joined.right_to_left.push_back(again.right_to_left_[k]);
        }
        if (met)
            return joined;
        if (end == to) {
            joined.first = part_starts.size(); // never met: wrapped again whole
            return joined;
        }
        resume += again.starts_[take];
    }
}

// Joins the parts' rows. A part cut off at a line break ends with an empty
// row where the next part's first row starts; one cut off within a
// paragraph is joined where its rows meet those wrapped on from before the
// cut. Those were wrapped from a row of the part before, which is sure to
// be one of the whole text unless that part was not joined yet there:
// then they are wrapped again from the rows joined so far.
void TextRows::merge(QStringView text, const QFont& font, const LatinAdvances& latin, qreal width,
                     qreal tab_stop, const std::vector<Cut>& cuts, std::vector<TextRows>& parts,
                     std::vector<Rejoin>& rejoins)
{
    starts_.clear();
    right_to_left_.clear();
    size_t rows = 0;
    for (const TextRows& part : parts)
        rows += part.starts_.size();
    starts_.reserve(rows);
    right_to_left_.reserve(rows);
    const size_t part_count = parts.size();
    for (size_t i = 0; i < part_count; ++i) {
        const qsizetype from = cuts[i].at;
        const std::vector<qsizetype>& part_starts = parts[i].starts_;
        size_t first = 0;
        if (cuts[i].in_paragraph) {
            if (!std::binary_search(starts_.begin(), starts_.end(), rejoins[i].resume)) {
                rejoins[i] = rejoin(text, font, latin, width, tab_stop, sure_row_before(text, starts_, 0, from),
                                    from, cuts[i + 1].at, part_starts);
            }
            const Rejoin& joined = rejoins[i];
            const auto kept = std::lower_bound(starts_.begin(), starts_.end(), joined.resume);
            right_to_left_.resize(size_t(kept - starts_.begin()));
            starts_.erase(kept, starts_.end());
            starts_.insert(starts_.end(), joined.starts.begin(), joined.starts.end());
            right_to_left_.insert(right_to_left_.end(), joined.right_to_left.begin(), joined.right_to_left.end());
            first = joined.first;
        }
        for (size_t j = first; j < part_starts.size(); ++j) {
            starts_.push_back(part_starts[j] + from);
            right_to_left_.push_back(parts[i].right_to_left_[j]);
        }
        // The empty row at a line break is the next part's first.
        if (i + 1 < part_count && !cuts[i + 1].in_paragraph) {
            starts_.pop_back();
            right_to_left_.pop_back();
        }
    }
    // A paragraph's direction is that of its first strongly directed
    // character, which a part cut off within it may not hold.
    for (const Cut& cut : cuts) {
        if (cut.in_paragraph)
            set_paragraph_direction(text, cut.at);
    }
}

void TextRows::set_paragraph_direction(QStringView text, qsizetype position)
{
    qsizetype first = row_of(position);
    while (first > 0 && !starts_paragraph(text, first))
        --first;
    qsizetype last = row_of(position) + 1;
    while (last < count() && !starts_paragraph(text, last))
        ++last;
    bool rtl = false;
    const qsizetype end = this->end(text, last - 1);
    for (qsizetype k = start(first); k < end; ++k) {
        char32_t code = text[k].unicode();
        if (QChar::isHighSurrogate(code) && k + 1 < end && text[k + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[k].unicode(), text[k + 1].unicode());
            ++k;
        }
        const QChar::Direction direction = QChar::direction(code);
        if (direction == QChar::DirL)
            break;
        if (direction == QChar::DirR || direction == QChar::DirAL) {
            rtl = true;
            break;
        }
    }
    std::fill(right_to_left_.begin() + first, right_to_left_.begin() + last, rtl);
}

qsizetype TextRows::end(QStringView text, qsizetype row) const
{
    if (row >= qsizetype(starts_.size())) {
        // A row standing in shows up to a paragraph break it holds.
        const qsizetype from = start(row);
        const qsizetype to = row + 1 < count() ? start(row + 1) : text.size();
        for (qsizetype k = from; k < to; ++k) {
            if (is_paragraph_break(text[k].unicode()))
                return k;
        }
        return to;
    }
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
    if (tail_rows_ > 0 && position >= tail_from_)
        return qsizetype(starts_.size()) + std::min(tail_rows_ - 1, (position - tail_from_) / tail_stride_);
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return qsizetype(after - starts_.begin()) - 1;
}

bool TextRows::starts_paragraph(QStringView text, qsizetype row) const
{
    const qsizetype s = start(row);
    return s == 0 || is_paragraph_break(text[s - 1].unicode());
}

} // namespace quindle
