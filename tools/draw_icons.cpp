// Draws the seven button and window icons into a folder given on the command
// line. Run it again after changing a picture; the PNG files are committed.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

constexpr int size = 48; // shown at 24 logical pixels: sharp at twice the scale
const QColor ink(0xf2, 0xf2, 0xf2);
const QColor accent(0xf0, 0xb4, 0x29);

QPen stroke(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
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
    shackle.arcTo(15, 5 - lift, 18, 18, 180, -180);
    shackle.lineTo(33, open ? 12 : 22);
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(9, 21, 30, 22), 4, 4);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawEllipse(QPointF(24, 30), 3.5, 3.5);
    p.drawRect(QRectF(22.5, 30, 3, 8));
}

void key_shape(QPainter& p, const QColor& color)
{
    p.setPen(stroke(color, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(15, 24), 8, 8);
    p.drawLine(QPointF(23, 24), QPointF(42, 24));
    p.drawLine(QPointF(36, 24), QPointF(36, 31));
    p.drawLine(QPointF(41, 24), QPointF(41, 30));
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
    p.setBrush(QColor(0x4a, 0x90, 0xd9));
    p.drawRect(QRectF(26, 9, 4, 7));
}

void draw_logo(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x1e, 0x1e));
    p.drawRoundedRect(QRectF(2, 2, 44, 44), 9, 9);
    key_shape(p, accent);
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
    key_shape(p, accent);
    p.setPen(stroke(ink, 3));
    p.drawLine(QPointF(36, 4), QPointF(36, 14));
    p.drawLine(QPointF(31, 9), QPointF(41, 9));
}

void draw_lock(QPainter& p) { padlock(p, false); }
void draw_unlock(QPainter& p) { padlock(p, true); }

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_icons FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::pair<const char*, std::function<void(QPainter&)>> pictures[] = {
        {"end.png", draw_end},       {"save.png", draw_save},     {"logo.png", draw_logo},
        {"new.png", draw_new},       {"genkey.png", draw_genkey}, {"lock.png", draw_lock},
        {"unlock.png", draw_unlock},
    };
    for (const auto& [name, draw] : pictures) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        painter.end();
        const QString path = folder.filePath(QLatin1String(name));
        if (!image.save(path, "png")) {
            std::fprintf(stderr, "draw_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
