// Fails on purpose, on an input that starts with "planted fault" (its seed),
// so that scripts/fuzz can check that a finding fails the run and is named.
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char planted[] = "planted fault";
    if (size >= sizeof planted - 1 && std::memcmp(data, planted, sizeof planted - 1) == 0)
        std::abort();
    return 0;
}
