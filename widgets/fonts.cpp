#include "fonts.h"

#include <QStringList>

namespace quindle {

namespace {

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
    return font_of({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")},
                   point_size);
}

// Arial Black is Arial at its heaviest: a stand-in keeps the weight.
QFont arial_black(int point_size)
{
    return font_of({QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")},
                   point_size, QFont::Black);
}

QFont segoe_ui(int point_size)
{
    return font_of({QStringLiteral("Segoe UI"), QStringLiteral("Noto Sans"),
                    QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Liberation Sans")},
                   point_size);
}

} // namespace quindle
