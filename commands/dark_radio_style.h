// How radio buttons look on the program's dark backgrounds: white text, a
// dark indicator, no change under the pointer. Shared by the main window and
// the save dialogs.
#pragma once

namespace quindle {

inline constexpr char dark_radio_style[] = R"(
QRadioButton { background: #1e1e1e; color: white; }
QRadioButton:hover { background: #1e1e1e; }
QRadioButton::indicator {
    width: 11px; height: 11px; border-radius: 7px;
    border: 2px solid #8a8a8a; background: #333333;
}
QRadioButton::indicator:checked {
    background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
                                stop: 0 white, stop: 0.5 white, stop: 0.6 #333333, stop: 1 #333333);
}
)";

} // namespace quindle
