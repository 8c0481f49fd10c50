// How the program writes a count: in full ("60,000,000") where a refusal
// states a limit or a measure exactly, or to a tenth of a million from a
// million on ("1.2 million", "300,000") where a note says roughly how big a
// text or a key is. The digits are grouped the English way in every
// language; the word "million" is the catalogue's.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace quindle {

inline QString exact_count(qint64 count)
{
    return QLocale(QLocale::English).toString(count);
}

inline QString rounded_count(qint64 count)
{
    if (count >= 1'000'000)
        return QCoreApplication::translate("quindle", "%1 million").arg(double(count) / 1e6, 0, 'f', 1);
    return exact_count(count);
}

} // namespace quindle
