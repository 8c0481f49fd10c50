#include "run_command.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

#include <cstdio>
#include <exception>

namespace quindle {

void run_command(const char* name, const std::function<void()>& command)
{
    // A throw out of a slot would end the event loop: stop it here.
    try {
        command();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quindles-decoder: %s failed: %s\n", name, error.what());
    } catch (...) {
        std::fprintf(stderr, "quindles-decoder: %s failed: unknown error\n", name);
    }
    std::fflush(stderr);
}

void with_busy_cursor(const std::function<void()>& work)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    work();
}

} // namespace quindle
