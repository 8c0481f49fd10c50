#include "font_warm_up.h"

#ifdef QUINDLE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quindle {

std::future<void> warm_up_fonts()
{
#ifdef QUINDLE_HAVE_FONTCONFIG
    // Fontconfig loads its configuration once a process, safely from any
    // thread; Qt finds it loaded.
    return std::async(std::launch::async, [] { FcInit(); });
#else
    std::promise<void> ready;
    ready.set_value();
    return ready.get_future();
#endif
}

} // namespace quindle
