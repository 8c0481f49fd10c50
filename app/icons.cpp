#include "icons.h"

#include <QImageReader>
#include <QPixmap>

#include <stdexcept>

namespace quindle {

namespace {

QIcon load_icon(const QString& path)
{
    // QIcon(path) is not null even for a missing file, so read the image
    // itself and check it.
    QImageReader reader(path, "png");
    const QImage image = reader.read();
    if (image.isNull()) {
        throw std::runtime_error("cannot load icon \"" + path.toStdString()
                                 + "\": " + reader.errorString().toStdString());
    }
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
