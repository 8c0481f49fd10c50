// Keeps the window's button shortcuts ahead of the keys its editors claim.
#pragma once

class QWidget;

namespace quindle {

// A text field or area asks first for every key combination it knows (on
// X11, Ctrl+E moves a line edit to the end of its line, Ctrl+U deletes to
// its start), and a combination it claims never reaches the window's
// shortcuts. From now on, a combination that is the shortcut of one of
// `window`'s buttons, or of an action added to `window`, is left to that
// command, whichever widget of `window` has the focus; every other key goes
// to the widget as before. Commands added later are covered too.
void give_command_shortcuts_precedence(QWidget* window);

} // namespace quindle
