/*
 * Counts the cores in the calling thread's affinity mask, or the hardware's if that fails.
 */
#include "fan_out.h"

#include <sched.h>

namespace cipher {

int available_cores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0)
        return std::max(CPU_COUNT(&cores), 1);
    // hardware_concurrency returns 0 when it cannot tell, hence the floor of 1.
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace cipher
