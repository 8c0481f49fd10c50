// The colours the program's style sheets share, each named once. A sheet
// writes one as @dark, @raised, @accent or @paper, and with_colours() puts
// the colour in: Qt's style sheets have no variables of their own.
#pragma once

#include <QString>

namespace quindle {

namespace colours {
// The dark bars and dialogs, and the text on the light strips.
inline constexpr char dark[] = "#1e1e1e";
// What stands on the dark: its buttons, indicators and selections.
inline constexpr char raised[] = "#333333";
// Information and progress, as in KDE's message widgets.
inline constexpr char accent[] = "#3daee9";
// Buttons and bars on the light strips.
inline constexpr char paper[] = "#fcfcfc";
} // namespace colours

inline QString with_colours(QString sheet)
{
    return sheet.replace(u"@dark"_qs, QLatin1String(colours::dark))
        .replace(u"@raised"_qs, QLatin1String(colours::raised))
        .replace(u"@accent"_qs, QLatin1String(colours::accent))
        .replace(u"@paper"_qs, QLatin1String(colours::paper));
}

} // namespace quindle
