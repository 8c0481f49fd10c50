// The main window's colours, margins and paddings. The plain strips are
// filled frames; the left bar's buttons and radio buttons and the output
// area keep style sheets of their own, set on them alone, so that the rest
// of the window is drawn by the desktop's style directly. Every background
// set here comes with its text colour (and, where text can be selected,
// its selection colours): a dark desktop palette would otherwise draw its
// light text on these light backgrounds.
#pragma once

namespace quindle {

namespace window_colours {
inline constexpr char main[] = "#f0f0f0";
// The top strip and the key's frame and label.
inline constexpr char top_bar[] = "#e6e6e6";
inline constexpr char key_label_text[] = "black";
} // namespace window_colours

inline constexpr char left_bar_style[] = R"(
QFrame#left_bar { background: @dark; }

QFrame#left_bar QPushButton {
    background: @raised; color: white; border: 0;
    padding: 8px 12px; margin: 5px 10px;
}
QFrame#left_bar QPushButton:pressed { background: #4a4a4a; }
QFrame#left_bar QPushButton:focus { outline: 1px dotted white; }

/* Margins less the 2 px of the focus frame (dark_radio_style.h). */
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
