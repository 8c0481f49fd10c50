#include "filled_frame.h"

#include <QPaintEvent>
#include <QPainter>

namespace quindle {

FilledFrame::FilledFrame(QColor colour, QWidget* parent) : QFrame(parent), colour_(colour)
{
    // Every pixel is painted here: Qt need not clear what lies behind.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FilledFrame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), colour_);
    QFrame::paintEvent(event);
}

} // namespace quindle
