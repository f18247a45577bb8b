// The store receipt reader over arbitrary bytes: it must never crash, and what
// it takes out must come back unchanged from a receipt made of it.
#include "platform/iap/QXIAPReceipt.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const QXIAPReceipt read = QXIAPReceipt::Read(text);
    const std::string payload = nlohmann::json{{"json", read.m_Json}, {"signature", read.m_Signature}}.dump();
    const QXIAPReceipt again = QXIAPReceipt::Read(nlohmann::json{{"Payload", payload}}.dump());
    if (again.m_Json != read.m_Json || again.m_Signature != read.m_Signature) {
        std::abort();
    }
    return 0;
}
