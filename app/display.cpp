#include "display.h"

#include "start_arguments.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <algorithm>

namespace quindle {

namespace {

constexpr char no_display_line[]
    = "quindles-decoder: no display to open the window on: set DISPLAY (X11) or "
      "WAYLAND_DISPLAY, or QT_QPA_PLATFORM; quindles-decoder-cli needs none\n";

[[noreturn]] void end_without_display()
{
    std::fputs(no_display_line, stderr);
    std::fflush(stderr);
    std::_Exit(start_no_display);
}

// Qt's messages while it opens the display, held back: when it finds none
// they would bury the one line that matters, and when it finds one they are
// told after all. Qt calls a message handler through a plain function, so
// what it holds is reached through the one instance alive at a time.
class HeldMessages {
public:
    HeldMessages() : previous_(qInstallMessageHandler(&HeldMessages::hold))
    {
        current_ = this;
    }
    ~HeldMessages()
    {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
        for (const QByteArray& line : std::as_const(lines_))
            std::fputs(line.constData(), stderr);
    }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

private:
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
        // Qt ends the program with a fatal message when no platform plugin
        // could start. Where that is because no display answered, one line
        // says what to do; a plugin that could not load (a library
        // missing) keeps Qt's own words, which name it.
        if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))
            && std::any_of(current_->lines_.cbegin(), current_->lines_.cend(), [](const QByteArray& held) {
                   return held.contains("could not connect to display")
                          || held.contains("Failed to create wl_display");
               }))
            end_without_display();
        if (type != QtFatalMsg) {
            current_->lines_.append(line);
            return;
        }
        for (const QByteArray& held : std::as_const(current_->lines_))
            std::fputs(held.constData(), stderr);
        std::fputs(line.constData(), stderr);
        std::abort();
    }

    static inline HeldMessages* current_ = nullptr;
    QtMessageHandler previous_;
    QByteArrayList lines_;
};

} // namespace

std::unique_ptr<QApplication> open_display(int& argc, char** argv, bool options_name_display)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Nothing names a display: Qt would try X11's default and fail.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !options_name_display)
        end_without_display();
#else
    Q_UNUSED(options_name_display)
#endif
    const HeldMessages held;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace quindle
