#include "error_box.h"

#include <QMessageBox>

namespace quindle {

void show_error_box(QWidget* parent, const QString& message)
{
    QMessageBox::critical(parent, QStringLiteral("error"), message);
}

} // namespace quindle
