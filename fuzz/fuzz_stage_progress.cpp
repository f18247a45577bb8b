// A stored stage-progress entry over arbitrary text: never a crash, and a record
// that reads writes out and reads back to the same record.
#include "puzzle/save/QXIngameLocalData.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using Data = QXIngameLocalData::LocalData_StageInfo::Data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    Data record;
    try {
        json.get_to(record);
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    const std::string written = nlohmann::ordered_json(record).dump();
    Data again;
    nlohmann::json::parse(written).get_to(again);
    if (nlohmann::ordered_json(again).dump() != written) {
        std::abort();
    }
    return 0;
}
