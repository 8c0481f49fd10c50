// The advances of the characters below U+0300 (Latin, Greek and the common
// punctuation) in a font, which wrapping looks up for nearly every
// character. Measuring a character loads its glyph, and one the font lacks
// is looked for in the fallback fonts: measuring all 768 at every wrap took
// much of the program's start-up. A table is made for a font when a wrap first
// needs one, shared by every view that shows that font, and measures each
// character once, when a text first holds it.
#pragma once

#include <QFont>
#include <QObject>
#include <QStringView>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class QFontMetricsF;

namespace quindle {

// Every character below this is a cluster of its own unless a combining
// character follows it.
inline constexpr char16_t first_combining = 0x300;

// One font's table; threads wrapping in parts share it.
class LatinAdvances {
public:
    LatinAdvances();

    // The advance of `c`, below first_combining, in 1/64 pixel as the text
    // layout counts them, so that sums are exact and a row exactly as wide
    // as the area still fits; measured in `metrics`, which are of the
    // table's font, the first time.
    qint64 of(char16_t c, const QFontMetricsF& metrics) const
    {
        const qint64 advance = known(c);
        return advance >= 0 ? advance : measure(c, metrics);
    }
    // Negative when not measured yet.
    qint64 known(char16_t c) const { return advances_[c].load(std::memory_order_relaxed); }
    // How many characters it has measured, for tests.
    int measured() const { return measured_.load(); }

private:
    qint64 measure(char16_t c, const QFontMetricsF& metrics) const;

    // Two threads may measure a character at once: both find the same.
    mutable std::array<std::atomic<qint64>, first_combining> advances_;
    mutable std::atomic<int> measured_{0};
};

// The tables of the fonts in use, owned by the application object and used
// in its thread only. A table lives as long as a view holds it.
class AdvanceTables : public QObject {
    Q_OBJECT

public:
    static AdvanceTables& of_application();

    std::shared_ptr<const LatinAdvances> table_for(const QFont& font);
    // How many tables it has made, for tests.
    int tables_made() const { return made_; }

private:
    explicit AdvanceTables(QObject* parent);

    struct Entry {
        QFont font;
        qreal dpi; // the font's, which QFont's equality leaves out
        std::weak_ptr<const LatinAdvances> table;
    };
    std::vector<Entry> entries_;
    int made_ = 0;
};

// A view's hold on the table of its font: fetched when a wrap first needs
// it, kept while the font stays the same.
class FontAdvances {
public:
    // Nothing when `text` is empty, as nothing is measured then.
    std::shared_ptr<const LatinAdvances> for_text(QStringView text, const QFont& font);

private:
    QFont font_;
    std::shared_ptr<const LatinAdvances> table_;
};

} // namespace quindle
