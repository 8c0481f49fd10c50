#pragma once

#include <QString>

class QWidget;

namespace quindle {

// The modal box that refuses a command whose input is missing; the command
// then returns Outcome::NothingDone, so that a notice shown before stays.
void show_error_box(QWidget* parent, const QString& message);

} // namespace quindle
