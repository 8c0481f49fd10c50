/*
 * Paints push buttons itself and leaves other controls to the proxied style. Two nested
 * rectangles, cut from the button's own by fixed margins, serve both painting and the geometry
 * queries, so the label is drawn where the style reports the contents to be. The size calculation
 * adds the same margins back, so a change to either constant reaches all three overrides.
 */
#include "dark_button_style.h"

#include "colours.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace quindle {

namespace {

constexpr QMargins margin(10, 5, 10, 5);
constexpr QMargins padding(12, 8, 12, 8);

QRect block_of(const QRect& rect)
{
    return rect.marginsRemoved(margin);
}

// A 100 by 60 button at the origin has its block at (10, 5), 80 by 50, and its label at (22, 13),
// 56 by 34.
QRect label_of(const QRect& rect)
{
    return block_of(rect).marginsRemoved(padding);
}

// A 1 px dotted line along each edge of `rect`, its dots half on the
// pixels each side of the edge's line, as the style sheet's outline drew
// them: bottom, right, left, then top.
void draw_dotted_frame(QPainter* painter, const QRect& rect)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QBrush(Qt::white), 1, Qt::DotLine, Qt::FlatCap));
    const QRectF r(rect);
    // The 1 taken off puts the far edges on the last pixel column and row, since x plus width lies
    // just past them.
    const qreal left = r.x(), top = r.y(), right = r.x() + r.width() - 1, bottom = r.y() + r.height() - 1;
    painter->drawLine(QLineF(left, bottom, right, bottom));
    painter->drawLine(QLineF(right, top, right, bottom));
    painter->drawLine(QLineF(left, top, left, bottom));
    painter->drawLine(QLineF(left, top, right, top));
    painter->restore();
}

} // namespace

DarkButtonStyle::DarkButtonStyle() = default;

void DarkButtonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // A checkable button that is on looks the same as one held down.
    const bool pressed = button->state & (State_Sunken | State_On);
    const QColor block = pressed ? QColor(0x4a, 0x4a, 0x4a) : QColor(QLatin1String(colours::raised));
    painter->fillRect(block_of(button->rect), block);

    // The option is const, so the narrower rectangle and the white text go into a copy.
    QStyleOptionButton label(*button);
    label.rect = label_of(button->rect);
    label.palette.setBrush(QPalette::ButtonText, Qt::white);
    label.palette.setBrush(QPalette::Button, block);
    QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);

    if (button->state & State_HasFocus)
        draw_dotted_frame(painter, label.rect);
}

QRect DarkButtonStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    switch (element) {
    case SE_PushButtonContents:
    case SE_PushButtonFocusRect:
        return label_of(option->rect);
    case SE_PushButtonBevel:
        return block_of(option->rect);
    case SE_PushButtonLayoutItem:
        return option->rect;
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

QSize DarkButtonStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                        const QWidget* widget) const
{
    // Undoes label_of(): contents of 56 by 34 ask for 100 by 60.
    if (type == CT_PushButton)
        return contents.grownBy(margin + padding);
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

} // namespace quindle
