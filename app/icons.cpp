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

QIcon load_icon(const QString& path)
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
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

Icons loadiamges()
{
    Icons icons;
    icons.endicon = load_icon(QStringLiteral("icons/end.png"));
    icons.saveicon = load_icon(QStringLiteral("icons/save.png"));
    icons.logo = load_icon(QStringLiteral("icons/logo.png"));
    icons.loadicon = load_icon(QStringLiteral("icons/new.png"));
    icons.gicon = load_icon(QStringLiteral("icons/genkey.png"));
    icons.lockicon = load_icon(QStringLiteral("icons/lock.png"));
    icons.unlockicon = load_icon(QStringLiteral("icons/unlock.png"));
    return icons;
}

} // namespace quindle
