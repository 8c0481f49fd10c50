// The window's named fonts, each with stand-ins for systems that lack it.
#pragma once

#include <QFont>

namespace quindle {

QFont arial(int point_size);
QFont arial_black(int point_size);
QFont segoe_ui(int point_size);

} // namespace quindle
