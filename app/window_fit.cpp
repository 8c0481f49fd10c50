#include "window_fit.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace quindle {

namespace {

// Stands for a frame not yet known: a title bar on top, thin borders around.
// Taller than the title bars of common window managers, so that the title
// bar is on the screen from the start.
constexpr QMargins unframed_margins(4, 40, 4, 4);

// Where the window's own area goes for its frame, `frame`, to fit the free
// area of the screen, or nothing when the window fits at `wanted` and the
// window manager may place it.
std::optional<QRect> fitted_geometry(const QRect& available, QSize wanted, const QMargins& frame)
{
    const QSize room = available.marginsRemoved(frame).size();
    if (room.width() >= wanted.width() && room.height() >= wanted.height())
        return std::nullopt;
    const QSize size = wanted.boundedTo(room);
    const QRect outer = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                            size.grownBy(frame), available);
    return outer.marginsRemoved(frame);
}

// Watches the shown window until its frame's extents are known, then fits
// the window to them once and goes.
class FrameFit : public QObject {
public:
    FrameFit(QWidget& window, QSize wanted, bool shrunk)
        : QObject(&window), window_(window), wanted_(wanted), shrunk_(shrunk)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle()) {
            // The native window exists now; its events tell when the frame comes.
            window_.windowHandle()->installEventFilter(this);
        } else if (watched == window_.windowHandle()) {
            switch (event->type()) {
            case QEvent::Expose:
            case QEvent::Move:
            case QEvent::Resize:
                fit_to_frame();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void fit_to_frame()
    {
        const QWindow* native = window_.windowHandle();
        const QMargins frame = native->frameMargins();
        if (done_ || frame.isNull())
            return;
        done_ = true;
        const QRect available = native->screen()->availableGeometry();
        const bool fits = available.contains(native->frameGeometry());
        if (!fits || shrunk_) {
            const QRect geometry = fitted_geometry(available, wanted_, frame)
                .value_or(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, wanted_,
                                              available.marginsRemoved(frame)));
            window_.setGeometry(geometry);
        }
        deleteLater();
    }

    QWidget& window_;
    const QSize wanted_;
    const bool shrunk_;
    bool done_ = false;
};

} // namespace

void fit_on_screen(QWidget& window, QSize wanted)
{
    const QRect available = window.screen()->availableGeometry();
    const std::optional<QRect> geometry = fitted_geometry(available, wanted, unframed_margins);
    if (geometry)
        window.setGeometry(*geometry);
    else
        window.resize(wanted);
    new FrameFit(window, wanted, geometry.has_value());
}

} // namespace quindle
