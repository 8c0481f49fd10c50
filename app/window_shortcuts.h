// Keeps the window's button shortcuts ahead of the keys its editors claim.
#pragma once

class QWidget;

namespace quindle {

// A text field or area asks first for every key combination it knows (on
// X11, Ctrl+E moves a line edit to the end of its line, Ctrl+K deletes to
// it, Ctrl+D deletes a character), and a combination it claims never reaches
// the window's shortcuts. From now on, a combination that is the shortcut of
// one of `window`'s buttons is left to that button, whichever widget of
// `window` has the focus; every other key goes to the widget as before.
// Buttons added later are covered too.
void give_button_shortcuts_precedence(QWidget* window);

} // namespace quindle
