// The main window's colours, margins and paddings. The bars are filled
// frames and the left bar's buttons have a style of their own
// (dark_button_style.h); its radio buttons and the output area keep style
// sheets, set on them alone, so that the rest of the window is drawn by
// the desktop's style directly. Every background
// set here comes with its text colour (and, where text can be selected,
// its selection colours): a dark desktop palette would otherwise draw its
// light text on these light backgrounds.
#pragma once

#include "colours.h"

namespace quindle {

namespace window_colours {
inline constexpr char screen[] = "#595454";
inline constexpr char main[] = "#f0f0f0";
inline constexpr const char* left_bar = colours::dark;
// The top strip and the key's frame and label.
inline constexpr char top_bar[] = "#e6e6e6";
inline constexpr char key_label_text[] = "black";
} // namespace window_colours

// Each radio button of the left bar takes it with dark_radio_style.
// Margins less the 2 px of the focus frame (dark_radio_style.h).
inline constexpr char mode_radio_style[] = R"(
QRadioButton#mode_single { margin: 8px 0 3px 8px; }
QRadioButton#mode_multi { margin: 0 0 0 8px; }
)";

inline constexpr char output_style[] = R"(
quindle--TextView#t2 {
    background: #D9D9D9; color: black;
    selection-background-color: @raised; selection-color: white;
}
)";

} // namespace quindle
