#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the UI shows them.
class QXNumberText {
public:
    // Whole number with the device locale's thousands separator, "," when the
    // locale has none: 12345 is "12,345" in English, "12.345" in German.
    static std::string N0(std::int64_t value);
    // The same with a given separator; an empty one stands for ",".
    static std::string N0(std::int64_t value, std::string_view separator);
};
