// The program's pictures as drawings: the seven images of icons/, and the
// logo at the sizes desktops show it at, as PNG images and as an SVG image,
// all from the same shapes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace quindle::icons {

// The side of the images in icons/: shown at 24 logical pixels, sharp at
// twice the scale.
inline constexpr int picture_size = 48;

// The sides of the logo's images in the desktop's icon theme.
inline const std::vector<int> desktop_icon_sizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The file names of the images in icons/.
std::vector<QString> picture_names();

// The image of icons/ named `name`, or a null image for another name.
QImage draw_picture(const QString& name);

// The logo at `side` by `side` pixels.
QImage draw_logo(int side);

// The logo as an SVG image of the same shapes.
QByteArray logo_svg();

} // namespace quindle::icons
