// The seven images of the main window, read at start from "icons/" in the
// working directory.
#pragma once

#include <QIcon>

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

// Throws std::runtime_error naming the first file that is missing or is not
// a readable PNG image.
Icons loadiamges();

} // namespace quindle
