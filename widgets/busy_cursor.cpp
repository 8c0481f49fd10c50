/*
 * Pushes a wait cursor and pops it through a scope guard, so that nested calls stay balanced.
 */
#include "busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

namespace quindle {

void with_busy_cursor(const std::function<void()>& work)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    work();
}

} // namespace quindle
