/*
 * Converts enumeration values to text and back by scanning the entries in order, with the decimal
 * number as fallback, so a value without a name survives the round trip.
 */
#include "tagdata/meta/QXTagEnumInfo.h"

#include <charconv>

namespace QXTag {

std::string QXTagEnumInfo::Format(int32_t value) const {
    for (const auto& entry : m_Entries) {
        if (entry.Value == value) {
            return std::string(entry.Name);
        }
    }
    return std::to_string(value);
}

std::optional<int32_t> QXTagEnumInfo::Parse(std::string_view text) const {
    for (const auto& entry : m_Entries) {
        if (entry.Name == text) {
            return entry.Value;
        }
    }
    int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must take up the whole text: "12" gives 12, while "12x" leaves a rest and gives
    // none, as does a number outside int32_t.
    if (result.ec == std::errc() && result.ptr == text.data() + text.size() && !text.empty()) {
        return value;
    }
    return std::nullopt;
}

} // namespace QXTag
