/*
 * Puts the caller's message under a translated title and returns once the box is closed.
 */
#include "error_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace quindle {

void show_error_box(QWidget* parent, const QString& message)
{
    QMessageBox::critical(parent, QCoreApplication::translate("quindle", "error"), message);
}

} // namespace quindle
