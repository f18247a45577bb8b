/*
 * Unwraps a store receipt with two parses, because the outer object's Payload is itself JSON text
 * held in a string.
 */
#include "platform/iap/QXIAPReceipt.h"

#include <nlohmann/json.hpp>

namespace {

// The text under a key of a JSON object; empty for anything else.
std::string TextOf(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) {
        return {};
    }
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

QXIAPReceipt QXIAPReceipt::Read(std::string_view receipt) {
    // With exceptions turned off, bad text parses to a discarded value; that is no object, so
    // TextOf answers it with empty text.
    const nlohmann::json outer = nlohmann::json::parse(receipt, nullptr, false);
    const std::string payloadText = TextOf(outer, "Payload");
    if (payloadText.empty()) {
        return {};
    }
    const nlohmann::json payload = nlohmann::json::parse(payloadText, nullptr, false);
    return {TextOf(payload, "signature"), TextOf(payload, "json")};
}
