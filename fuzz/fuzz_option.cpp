// The option records' reader over arbitrary stored texts: it must never crash,
// and a text it accepts as a record must be written back in a form that reads
// as the same record.
#include "meta/option/QXAppEvaluateOptionData.h"
#include "meta/option/QXGraphicOptionData.h"
#include "meta/option/QXOptionJson.h"
#include "meta/option/QXPushOptionData.h"
#include "meta/option/QXSoundOptionData.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

template <typename T> void Check(std::string_view text) {
    const auto record = QXOptionJson::Read<T>(text);
    if (!record) {
        return;
    }
    const std::string written = QXOptionJson::Write(*record);
    const auto again = QXOptionJson::Read<T>(written);
    if (!again || QXOptionJson::Write(*again) != written) {
        std::abort();
    }
    if constexpr (std::is_same_v<T, QXAppEvaluateOptionData>) {
        (void)again->GetAfterShowCheckStartUtcTicks();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check<QXSoundOptionData>(text);
    Check<QXGraphicOptionData>(text);
    Check<QXPushOptionData>(text);
    Check<QXAppEvaluateOptionData>(text);
    return 0;
}
