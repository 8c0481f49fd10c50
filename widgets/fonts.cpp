#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace quindle {

namespace {

// The first of `families` installed here, alone; all of them when none is.
// Given a family the system lacks, Qt asks fontconfig for an alias and
// then for the fallbacks of that name before it tries the next one, for
// every new size and weight: a window of a few fonts spent a millisecond on
// names that are not there. The families are looked up once a run, since
// the installed fonts do not change under a running program.
QStringList installed_first(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return {family};
    }
    return families;
}

QFont font_of(const QStringList& families, int point_size, QFont::Weight weight = QFont::Normal)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSize(point_size);
    font.setWeight(weight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

// Liberation Sans and Arimo share Arial's metrics, so texts wrap alike.
QFont arial(int point_size)
{
    static const QStringList families
        = installed_first({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    return font_of(families, point_size);
}

// Arial Black is Arial at its heaviest: a stand-in keeps the weight.
QFont arial_black(int point_size)
{
    static const QStringList families
        = installed_first({QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    return font_of(families, point_size, QFont::Black);
}

QFont segoe_ui(int point_size)
{
    static const QStringList families
        = installed_first({QStringLiteral("Segoe UI"), QStringLiteral("Noto Sans"),
                           QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Liberation Sans")});
    return font_of(families, point_size);
}

} // namespace quindle
