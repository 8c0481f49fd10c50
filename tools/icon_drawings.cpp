/*
 * Draws pictures with QPainter on a square of picture_size units and renders them at a wanted side
 * by scaling the painter. One table pairs file names with drawing functions; the list of names and
 * the lookup by name both read it. The logo is kept as a list of shapes instead of painter calls
 * because it has two outputs: paint() puts the shapes on an image, and logo_svg() writes the same
 * shapes as path data. A change to those shapes therefore reaches both.
 */
#include "icon_drawings.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <utility>

namespace quindle::icons {

namespace {

const QColor ink(0xf2, 0xf2, 0xf2);
const QColor accent(0xf0, 0xb4, 0x29);

QPen stroke(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// One shape of a drawing that is also written as SVG: a path filled, or,
// with a width, stroked with round ends and joins.
struct Shape {
    QPainterPath path;
    QColor color;
    qreal stroke_width = 0;
};

void paint(QPainter& p, const std::vector<Shape>& shapes)
{
    for (const Shape& shape : shapes) {
        // Width 0 has to mean "filled" here: a QPen of width 0 would still draw a line one pixel
        // wide. Shapes are painted in list order, so the logo's tile must come before its key.
        if (shape.stroke_width > 0) {
            p.setPen(stroke(shape.color, shape.stroke_width));
            p.setBrush(Qt::NoBrush);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(shape.color);
        }
        p.drawPath(shape.path);
    }
}

QPainterPath key_path()
{
    QPainterPath key;
    // The ring spans x 7 to 23, so the shaft starts on its edge. The path is for stroking: its
    // straight lines enclose nothing to fill.
    key.addEllipse(QPointF(15, 24), 8, 8);
    key.moveTo(23, 24);
    key.lineTo(42, 24);
    key.moveTo(36, 24);
    key.lineTo(36, 31);
    key.moveTo(41, 24);
    key.lineTo(41, 30);
    return key;
}

std::vector<Shape> logo_shapes()
{
    QPainterPath tile;
    tile.addRoundedRect(QRectF(2, 2, 44, 44), 9, 9);
    return {{tile, QColor(0x1e, 0x1e, 0x1e)}, {key_path(), accent, 4}};
}

void padlock(QPainter& p, bool open)
{
    p.setPen(stroke(ink, 4));
    p.setBrush(Qt::NoBrush);
    // Open, the shackle is lifted and its right leg is out of the body.
    const qreal lift = open ? 6 : 0;
    QPainterPath shackle;
    shackle.moveTo(15, 22);
    shackle.lineTo(15, 14 - lift);
    // Starts at the left end of the circle's box, where the leg just ended, and turns clockwise
    // over the top: closed, from (15, 14) to (33, 14).
    shackle.arcTo(15, 5 - lift, 18, 18, 180, -180);
    shackle.lineTo(33, open ? 12 : 22);
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // Painted after the shackle to cover the leg ends, which reach y 22, one unit below the body's
    // top edge.
    p.drawRoundedRect(QRectF(9, 21, 30, 22), 4, 4);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawEllipse(QPointF(24, 30), 3.5, 3.5);
    p.drawRect(QRectF(22.5, 30, 3, 8));
}

void draw_end(QPainter& p)
{
    p.setPen(stroke(QColor(0xe8, 0x5a, 0x4f), 4.5));
    p.drawArc(QRectF(10, 10, 28, 28), 120 * 16, -240 * 16);
    p.drawLine(QPointF(24, 6), QPointF(24, 24));
}

void draw_save(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x90, 0xd9));
    QPainterPath body;
    body.moveTo(7, 7);
    body.lineTo(35, 7);
    body.lineTo(41, 13);
    body.lineTo(41, 41);
    body.lineTo(7, 41);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(ink);
    p.drawRect(QRectF(14, 7, 18, 11));
    p.drawRoundedRect(QRectF(12, 25, 24, 16), 2, 2);
    // The body's blue again, so that this rectangle looks like a hole in the light plate around
    // it.
    p.setBrush(QColor(0x4a, 0x90, 0xd9));
    p.drawRect(QRectF(26, 9, 4, 7));
}

void draw_new(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    QPainterPath page;
    page.moveTo(10, 4);
    page.lineTo(29, 4);
    page.lineTo(38, 13);
    page.lineTo(38, 44);
    page.lineTo(10, 44);
    page.closeSubpath();
    p.drawPath(page);
    p.setPen(stroke(QColor(0x33, 0x33, 0x33), 3.5));
    p.drawLine(QPointF(24, 37), QPointF(24, 19));
    p.drawLine(QPointF(17, 26), QPointF(24, 19));
    p.drawLine(QPointF(31, 26), QPointF(24, 19));
}

void draw_genkey(QPainter& p)
{
    paint(p, {{key_path(), accent, 4}});
    p.setPen(stroke(ink, 3));
    p.drawLine(QPointF(36, 4), QPointF(36, 14));
    p.drawLine(QPointF(31, 9), QPointF(41, 9));
}

void draw_logo_shapes(QPainter& p) { paint(p, logo_shapes()); }
void draw_lock(QPainter& p) { padlock(p, false); }
void draw_unlock(QPainter& p) { padlock(p, true); }

using Drawing = std::function<void(QPainter&)>;

const std::vector<std::pair<QString, Drawing>>& pictures()
{
    // Built on the first call and shared from then on. The table's order is the order
    // picture_names() gives.
    static const std::vector<std::pair<QString, Drawing>> all = {
        {QStringLiteral("end.png"), draw_end},       {QStringLiteral("save.png"), draw_save},
        {QStringLiteral("logo.png"), draw_logo_shapes}, {QStringLiteral("new.png"), draw_new},
        {QStringLiteral("genkey.png"), draw_genkey}, {QStringLiteral("lock.png"), draw_lock},
        {QStringLiteral("unlock.png"), draw_unlock},
    };
    return all;
}

// Draws on a square of `side` pixels what is drawn for picture_size.
QImage render(const Drawing& draw, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the drawings leave part of the square uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Divided as qreal, since 16 / 48 in whole numbers would be 0. At side 16 the scale is a
    // third, and a stroke of 4 comes out 1.33 pixels wide.
    painter.scale(qreal(side) / picture_size, qreal(side) / picture_size);
    draw(painter);
    // Locals are destroyed only after the return value is made, so without this the painter would
    // still be active on the image being handed over.
    painter.end();
    return image;
}

// An SVG number: shortest form, never an exponent at these sizes.
QByteArray number(qreal value)
{
    return QByteArray::number(value, 'g', 8);
}

// The path as SVG path data, element by element: the same lines and cubic
// curves QPainter draws. A part that ends where it began is closed, as
// QPainter's stroke joins it there.
QByteArray path_data(const QPainterPath& path)
{
    QByteArray data;
    QPointF start;
    // `end` is one past the part's last element; for a curve that element is its end point. In the
    // key, the ring comes back to (23, 24) and gets a Z, while the shaft from 23 to 42 stays open.
    const auto close_if_back = [&](int end) {
        if (end > 0 && QPointF(path.elementAt(end - 1)) == start)
            data += " Z";
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            close_if_back(i);
            start = element;
            data += data.isEmpty() ? "M" : " M";
            break;
        case QPainterPath::LineToElement:
            data += " L";
            break;
        // A cubic curve is three elements, this one and two of data, giving "C x y,x y,x y".
        case QPainterPath::CurveToElement:
            data += " C";
            break;
        case QPainterPath::CurveToDataElement:
            data += ",";
            break;
        }
        data += number(element.x) + ' ' + number(element.y);
    }
    close_if_back(path.elementCount());
    return data;
}

} // namespace

std::vector<QString> picture_names()
{
    std::vector<QString> names;
    for (const auto& picture : pictures())
        names.push_back(picture.first);
    return names;
}

QImage draw_picture(const QString& name)
{
    for (const auto& [picture_name, draw] : pictures()) {
        if (picture_name == name)
            return render(draw, picture_size);
    }
    return {};
}

QImage draw_logo(int side)
{
    // Drawn afresh at each side, not resized from a finished image, so edges stay sharp.
    return render(draw_logo_shapes, side);
}

QByteArray logo_svg()
{
    const QByteArray side = QByteArray::number(picture_size);
    // The viewBox is in drawing units, so path coordinates and stroke widths are written unscaled.
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\""
        + side + "\" viewBox=\"0 0 " + side + ' ' + side + "\">\n";
    for (const Shape& shape : logo_shapes()) {
        const QByteArray color = shape.color.name().toLatin1();
        svg += "  <path d=\"" + path_data(shape.path) + "\" ";
        if (shape.stroke_width > 0) {
            // Caps and joins must match stroke(), as SVG's defaults are butt and miter.
            svg += "fill=\"none\" stroke=\"" + color + "\" stroke-width=\""
                + number(shape.stroke_width)
                + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
        } else {
            // Written out because the defaults differ: QPainterPath fills odd-even, SVG nonzero.
            const bool odd_even = shape.path.fillRule() == Qt::OddEvenFill;
            svg += "fill=\"" + color + "\" fill-rule=\"" + (odd_even ? "evenodd" : "nonzero")
                + "\"/>\n";
        }
    }
    return svg + "</svg>\n";
}

} // namespace quindle::icons
