// The seven images of the main window, read at start from "icons/" in the
// working directory.
#pragma once

#include <QIcon>
#include <QImage>

namespace quindle {

struct Icons {
    QIcon endicon;
    QIcon saveicon;
    QIcon logo;
    QIcon loadicon;
    QIcon gicon;
    QIcon lockicon;
    QIcon unlockicon;
};

// The same as decoded images: they can be read on any thread, while the
// window is built on the main one.
struct IconImages {
    QImage endicon;
    QImage saveicon;
    QImage logo;
    QImage loadicon;
    QImage gicon;
    QImage lockicon;
    QImage unlockicon;
};

// Throws std::runtime_error naming the first file that is missing or is not
// a readable PNG image.
IconImages loadiamges();

// On the main thread: pixmaps belong to it.
Icons icons_of(const IconImages& images);

} // namespace quindle
