/*
 * Measures advances on demand and shares them: FontAdvances gets its font's table from
 * AdvanceTables, and LatinAdvances fills a slot at its first lookup. The registry holds tables
 * weakly, so one goes when its last holder lets go.
 */
#include "glyph_advances.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QThread>

#include <cmath>

namespace quindle {

namespace {

qreal dpi_of(const QFont& font)
{
    return QFontMetricsF(font).fontDpi();
}

} // namespace

LatinAdvances::LatinAdvances()
{
    // -1 marks a slot as unmeasured, since 0 is a valid advance.
    for (std::atomic<qint64>& advance : advances_)
        advance.store(-1, std::memory_order_relaxed);
}

qint64 LatinAdvances::measure(char16_t c, const QFontMetricsF& metrics) const
{
    // An advance of 7.25 pixels is stored as 464.
    const qint64 advance = std::llround(metrics.horizontalAdvance(QChar(c)) * 64);
    advances_[c].store(advance, std::memory_order_relaxed);
    // Two threads measuring the same character at once both count here.
    ++measured_;
    return advance;
}

AdvanceTables::AdvanceTables(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("advance_tables"));
}

AdvanceTables& AdvanceTables::of_application()
{
    QCoreApplication* application = QCoreApplication::instance();
    Q_ASSERT(application && QThread::currentThread() == application->thread());
    auto* tables = application->findChild<AdvanceTables*>(QString(), Qt::FindDirectChildrenOnly);
    if (!tables)
        tables = new AdvanceTables(application);
    return *tables;
}

std::shared_ptr<const LatinAdvances> AdvanceTables::table_for(const QFont& font)
{
    const qreal dpi = dpi_of(font);
    for (const Entry& entry : entries_) {
        if (entry.dpi == dpi && entry.font == font) {
            if (std::shared_ptr<const LatinAdvances> table = entry.table.lock())
                return table;
        }
    }
    // Expired entries go only here, before a table is added, so the list does not grow with fonts
    // no longer shown.
    std::erase_if(entries_, [&](const Entry& entry) {
        return entry.table.expired();
    });
    auto table = std::make_shared<const LatinAdvances>();
    ++made_;
    entries_.push_back({font, dpi, table});
    return table;
}

std::shared_ptr<const LatinAdvances> FontAdvances::for_text(QStringView text, const QFont& font)
{
    if (text.isEmpty())
        return nullptr;
    // The null check comes first because the default `font_` may equal `font` before any table was
    // fetched.
    if (!table_ || !(font_ == font) || dpi_of(font_) != dpi_of(font)) {
        table_ = AdvanceTables::of_application().table_for(font);
        font_ = font;
    }
    return table_;
}

} // namespace quindle
