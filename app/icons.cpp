#include "icons.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include <stdexcept>

namespace quindle {

namespace {

[[noreturn]] void refuse_icon(const QString& path, const QString& why)
{
    throw std::runtime_error("cannot load icon \"" + path.toStdString() + "\": " + why.toStdString());
}

QImage read_image(const QString& path)
{
    // QIcon(path) is not null even for a missing file, so read the image
    // itself and check it. Only as PNG: a reader left to guess the format
    // loads every image plugin installed, and the libraries they need,
    // to ask each whether it knows the file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse_icon(path, file.errorString());
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        refuse_icon(path, reader.errorString());
    return image;
}

QIcon icon_of(const QImage& image)
{
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

IconImages loadiamges()
{
    IconImages images;
    images.endicon = read_image(QStringLiteral("icons/end.png"));
    images.saveicon = read_image(QStringLiteral("icons/save.png"));
    images.logo = read_image(QStringLiteral("icons/logo.png"));
    images.loadicon = read_image(QStringLiteral("icons/new.png"));
    images.gicon = read_image(QStringLiteral("icons/genkey.png"));
    images.lockicon = read_image(QStringLiteral("icons/lock.png"));
    images.unlockicon = read_image(QStringLiteral("icons/unlock.png"));
    return images;
}

Icons icons_of(const IconImages& images)
{
    Icons icons;
    icons.endicon = icon_of(images.endicon);
    icons.saveicon = icon_of(images.saveicon);
    icons.logo = icon_of(images.logo);
    icons.loadicon = icon_of(images.loadicon);
    icons.gicon = icon_of(images.gicon);
    icons.lockicon = icon_of(images.lockicon);
    icons.unlockicon = icon_of(images.unlockicon);
    return icons;
}

} // namespace quindle
