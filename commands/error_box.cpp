#include "error_box.h"

#include "run_command.h"

#include <QMessageBox>

namespace quindle {

void show_error_box(QWidget* parent, const QString& message)
{
    // A refused command did nothing: a notice shown before stays.
    nothing_done();
    QMessageBox::critical(parent, QStringLiteral("error"), message);
}

} // namespace quindle
