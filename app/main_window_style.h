// The main window's colours, margins and paddings, as one style sheet.
// Every background set here comes with its text colour (and, where text can
// be selected, its selection colours): a dark desktop palette would
// otherwise draw its light text on these light backgrounds.
#pragma once

namespace quindle {

inline constexpr char main_window_style[] = R"(
QWidget#screen { background: #595454; }
QFrame#left_bar { background: @dark; }
QFrame#main { background: #f0f0f0; }
QFrame#top_bar, QFrame#key_frame, QLabel#key_label { background: #e6e6e6; }
QLabel#key_label { color: black; }
QLabel#prompt_label { color: @dark; }

QFrame#left_bar QPushButton {
    background: @raised; color: white; border: 0;
    padding: 8px 12px; margin: 5px 10px;
}
QFrame#left_bar QPushButton:pressed { background: #4a4a4a; }
QFrame#left_bar QPushButton:focus { outline: 1px dotted white; }

/* Margins less the 2 px of the focus frame (dark_radio_style.h). */
QRadioButton#mode_single { margin: 8px 0 3px 8px; }
QRadioButton#mode_multi { margin: 0 0 0 8px; }

quindle--TextView#t2 {
    background: #D9D9D9; color: black;
    selection-background-color: @raised; selection-color: white;
}
)";

} // namespace quindle
