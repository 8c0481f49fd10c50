// Draws the program's pictures: the seven button and window images into
// ICONS, and the logo for the desktop's icon theme into HICOLOR, in the
// theme's layout (16x16/apps/..., scalable/apps/...). Run it again after
// changing a drawing; the files are committed.
#include "icon_drawings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

constexpr char app_id[] = "org.quindle.decoder";

bool save(const QImage& image, const QString& path)
{
    if (QDir().mkpath(QFileInfo(path).path()) && image.save(path, "png"))
        return true;
    std::fprintf(stderr, "draw_icons: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_icons ICONS HICOLOR\n");
        return 2;
    }
    namespace icons = quindle::icons;
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : icons::picture_names()) {
        if (!save(icons::draw_picture(name), pictures.filePath(name)))
            return 1;
    }
    const QDir theme(QString::fromLocal8Bit(argv[2]));
    const QString name = QLatin1String(app_id);
    for (const int side : icons::desktop_icon_sizes) {
        const QString path = QStringLiteral("%1x%1/apps/%2.png").arg(side).arg(name);
        if (!save(icons::draw_logo(side), theme.filePath(path)))
            return 1;
    }
    const QString svg_path = theme.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name));
    QFile svg(svg_path);
    if (!QDir().mkpath(QFileInfo(svg_path).path()) || !svg.open(QIODevice::WriteOnly)
        || svg.write(icons::logo_svg()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "draw_icons: cannot write %s\n", qPrintable(svg_path));
        return 1;
    }
    return 0;
}
