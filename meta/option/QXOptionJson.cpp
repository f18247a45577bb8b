/*
 * Reads typed members out of a JSON object. The readers share one rule: an absent member succeeds
 * and leaves value as the caller set it, while one of the wrong type fails, also leaving value
 * alone.
 */
#include "meta/option/QXOptionJson.h"

#include <cstdint>
#include <limits>

namespace {

// The pointer leads into object and is valid only while that lives unchanged.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view name) {
    const auto found = object.find(name);
    return found != object.end() ? &*found : nullptr;
}

} // namespace

bool QXOptionJson::ReadBool(const nlohmann::json& object, std::string_view name, bool& value) {
    const nlohmann::json* member = Member(object, name);
    if (member == nullptr) {
        return true;
    }
    if (!member->is_boolean()) {
        return false;
    }
    value = member->get<bool>();
    return true;
}

bool QXOptionJson::ReadInt(const nlohmann::json& object, std::string_view name, int& value) {
    const nlohmann::json* member = Member(object, name);
    if (member == nullptr) {
        return true;
    }
    // Tested first because is_number_integer is also true for unsigned numbers, and a large one
    // read as signed would wrap: 18446744073709551615 would pass as -1.
    if (member->is_number_unsigned()) {
        const auto number = member->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        value = static_cast<int>(number);
        return true;
    }
    if (member->is_number_integer()) {
        const auto number = member->get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return false;
        }
        value = static_cast<int>(number);
        return true;
    }
    // Floating-point numbers end here as well, so even 1.0 is refused.
    return false;
}

bool QXOptionJson::ReadText(const nlohmann::json& object, std::string_view name, std::string& value) {
    const nlohmann::json* member = Member(object, name);
    if (member == nullptr) {
        return true;
    }
    if (!member->is_string()) {
        return false;
    }
    value = member->get<std::string>();
    return true;
}
