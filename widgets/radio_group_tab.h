// Tab into a group of radio buttons lands on its checked button.
#pragma once

#include <QList>

class QRadioButton;

namespace quindle {

// Qt lets Tab into a group of auto-exclusive radio buttons on whichever of
// them last had the focus (on the first or the last of them before any had
// it), so Shift+Tab, or a press that never became a click, leaves the group
// entered on a button that is not chosen. From now on only the group's
// checked button takes the focus by Tab; the arrow keys still move within
// the group and the mouse still reaches every button.
void tab_enters_on_checked(const QList<QRadioButton*>& group);

} // namespace quindle
