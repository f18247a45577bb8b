// The preference file reader over arbitrary bytes: it must never crash, and what
// it accepts must come back unchanged through a write and a second read.
#include "engine/io/Prefs.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto entries = eng::Prefs::Parse(text);
    if (!entries) {
        return 0;
    }
    const auto again = eng::Prefs::Parse(eng::Prefs::Serialize(*entries));
    if (!again || *again != *entries) {
        std::abort();
    }
    return 0;
}
