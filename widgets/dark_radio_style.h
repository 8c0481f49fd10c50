// How radio buttons and tick boxes look on the program's dark backgrounds:
// white text, a dark indicator, no change under the pointer. Shared by the
// main window and the save dialogs.
//
// The focus shows as a white frame round the indicator and the label: the
// toolkit's own mark is a faint tint of the palette's highlight, about
// 1.4:1 against #1e1e1e. The frame is there, in the background's colour,
// when the focus is elsewhere, so that the focus moves nothing.
#pragma once

namespace quindle {

inline constexpr char dark_radio_style[] = R"(
QRadioButton {
    background: @dark; color: white;
    border: 1px solid @dark; padding: 1px; outline: none;
}
QRadioButton:hover { background: @dark; }
QRadioButton:focus { border-color: white; }
QRadioButton::indicator {
    width: 11px; height: 11px; border-radius: 7px;
    border: 2px solid #8a8a8a; background: @raised;
}
QRadioButton::indicator:checked {
    background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
                                stop: 0 white, stop: 0.5 white, stop: 0.6 @raised, stop: 1 @raised);
}
)";

// The tick box on the same backgrounds: white text like the labels around
// it, and a box drawn to match the radio buttons' indicator, since the
// toolkit's own is drawn in the desktop palette's colours, close to #1e1e1e
// under a dark one. Ticked, a white square fills the box inside a dark ring.
inline constexpr char dark_check_box_style[] = R"(
QCheckBox {
    background: @dark; color: white;
    border: 1px solid @dark; padding: 1px; outline: none;
}
QCheckBox:hover { background: @dark; }
QCheckBox:focus { border-color: white; }
QCheckBox::indicator {
    width: 7px; height: 7px; padding: 2px;
    border: 2px solid #8a8a8a; background: @raised;
}
QCheckBox::indicator:checked { background: white; background-clip: content; }
)";

} // namespace quindle
