// Where the rows of a text start when it is wrapped at any character to a
// given width, as a text area does, computed in one pass over the text.
//
// Paragraphs end at LF, CR, CR LF, U+2028 and U+2029. Rows break between
// grapheme clusters only, so a surrogate pair, a letter with its combining
// marks or an emoji sequence is never split. Widths are the sum of each
// cluster's advance, which kerning can make a little narrower when painted;
// a row holding a script whose letters join or change shape in a word is
// measured by the text layout itself. Spaces hang past the end of a row.
#pragma once

#include "glyph_advances.h"

#include <QFont>
#include <QStringView>

#include <atomic>
#include <vector>

namespace quindle {

// The most UTF-16 units a row holds, unless one character alone is longer.
// Characters that take no room (combining marks alone, joiners) and spaces,
// which hang past the edge, would otherwise fill a row of any length, and a
// row is laid out whole to be painted.
inline constexpr qsizetype longest_row = 8192;

class TextRows {
public:
    // Wraps `text` in `font` to rows of at most `width` pixels; a cluster
    // wider than that gets a row of its own. Tabs stop every `tab_stop`. A
    // text costly to wrap is wrapped in parts by up to `most_threads`
    // threads, to the same rows.
    void build(QStringView text, const QFont& font, qreal width, qreal tab_stop, int most_threads = 8);
    // The same with the font's shared table of advances, which measures
    // what it lacks as the wrap comes to it; without one, the wrap makes a
    // table of its own. With `stop` set meanwhile, it ends early, its rows
    // of no use.
    void build(QStringView text, const QFont& font, const LatinAdvances* advances, qreal width, qreal tab_stop,
               int most_threads = 8, const std::atomic<bool>* stop = nullptr);
    // Rows for a text's first screenfuls only, at least `units` of it if it
    // is that long: the rest stands in rows of the first rows' average
    // length, cut anywhere, until the whole text has been wrapped. Those
    // rows need no pass over the text.
    void build_first(QStringView text, const QFont& font, const LatinAdvances* advances, qreal width,
                     qreal tab_stop, qsizetype units);
    // Whether rows past the first ones only stand in for the wrapped ones,
    // and up to where the rows are the text's own.
    bool standing_in() const { return tail_rows_ > 0; }
    qsizetype wrapped_until(QStringView text) const { return tail_rows_ > 0 ? tail_from_ : text.size(); }
    void clear();

    qsizetype count() const { return qsizetype(starts_.size()) + tail_rows_; }
    qsizetype start(qsizetype row) const
    {
        const auto exact = qsizetype(starts_.size());
        return row < exact ? starts_[size_t(row)] : tail_from_ + (row - exact) * tail_stride_;
    }
    // The end of the row's characters, before any paragraph break.
    qsizetype end(QStringView text, qsizetype row) const;
    // The row a position is on; the end of a wrapped row belongs to the next.
    qsizetype row_of(qsizetype position) const;
    // Whether the row is the first of its paragraph.
    bool starts_paragraph(QStringView text, qsizetype row) const;
    // Whether the row's paragraph reads from right to left: its first
    // strongly directed character is Hebrew, Arabic or the like.
    bool right_to_left(qsizetype row) const
    {
        return row < qsizetype(right_to_left_.size()) && right_to_left_[size_t(row)];
    }

private:
    struct Cut {
        qsizetype at = 0;
        bool in_paragraph = false; // a long paragraph is cut too, between clusters
    };
    // Rows wrapped again from `resume`, before a cut within a paragraph,
    // up to the first where the part after the cut starts one too.
    struct Rejoin {
        qsizetype resume = -1;
        std::vector<qsizetype> starts;
        std::vector<bool> right_to_left;
        size_t first = 0; // the part's row they meet; all of them when none
    };
    static std::vector<Cut> cuts_for_threads(QStringView text, int most_threads);
    void build_part(QStringView text, const QFont& font, const LatinAdvances& latin, qreal width,
                    qreal tab_stop, const std::atomic<bool>* stop = nullptr);
    static Rejoin rejoin(QStringView text, const QFont& font, const LatinAdvances& latin, qreal width,
                         qreal tab_stop, qsizetype resume, qsizetype from, qsizetype to,
                         const std::vector<qsizetype>& part_starts);
    void merge(QStringView text, const QFont& font, const LatinAdvances& latin, qreal width, qreal tab_stop,
               const std::vector<Cut>& cuts, std::vector<TextRows>& parts, std::vector<Rejoin>& rejoins);
    void set_paragraph_direction(QStringView text, qsizetype position);
    void add_row(qsizetype start, bool new_paragraph);
    void set_right_to_left();

    std::vector<qsizetype> starts_{0};
    std::vector<bool> right_to_left_{false};
    qsizetype paragraph_row_ = 0;
    // Rows standing in past the wrapped ones: `tail_rows_` of
    // `tail_stride_` units from `tail_from_`, the last one shorter.
    qsizetype tail_from_ = 0;
    qsizetype tail_stride_ = 1;
    qsizetype tail_rows_ = 0;
};

// The length of the paragraph break at `position`, 0 when there is none.
qsizetype paragraph_break_at(QStringView text, qsizetype position);

// The same font, with data of its own, for another thread. Copies of a font
// share it, and with it the font engines it last found, which belong to the
// font cache of one thread: threads sharing it look their engines up again
// and again (a line of Arabic and Latin words took 3.9 s in 8 threads, 2.2 s
// with a font each).
QFont font_of_its_own(const QFont& font);

// What wrapping `text` costs, in UTF-16 units of plain text: a unit of a
// script whose letters change shape with their neighbours costs as much as
// shaped_unit_cost of them, since each of its rows is laid out to be measured.
inline constexpr qsizetype shaped_unit_cost = 64;
qsizetype wrap_cost(QStringView text);

} // namespace quindle
