// How the program writes a count: in full ("60,000,000") where a refusal
// states a limit or a measure exactly, or to a tenth of a million from a
// million on ("1.2 million", "300,000") where a note says roughly how big a
// text or a key is. The digits are grouped as the window's language groups
// them (QLocale's default, which the catalogues set: "60.000.000" in
// German); the word "million" is the catalogue's.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <limits>

namespace quindle {

// The window's way with numbers. Before a language is chosen, the C locale
// writes them as the English source does.
inline QLocale count_locale()
{
    const QLocale chosen;
    return chosen.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : chosen;
}

inline QString exact_count(qint64 count)
{
    return count_locale().toString(count);
}

inline QString rounded_count(qint64 count)
{
    if (count >= 1'000'000) {
        // The whole millions choose the word's form: "1,3 million", "2,0 millions".
        const int millions = int(count / 1'000'000);
        return QCoreApplication::translate("quindle", "%1 million", nullptr, millions)
            .arg(count_locale().toString(double(count) / 1e6, 'f', 1));
    }
    return exact_count(count);
}

// The number that chooses the plural form of the words around a count;
// counts past int's range all take the form of a large number.
inline int plural_of(qint64 count)
{
    constexpr qint64 largest = std::numeric_limits<int>::max();
    return int(count > largest ? (largest / 1'000'000) * 1'000'000 : count);
}

} // namespace quindle
