#pragma once

#include <cstdint>
#include <string>

// Numbers as the UI shows them.
class QXNumberText {
public:
    // Whole number with thousands separators: 12345 is "12,345", -1000 is "-1,000".
    static std::string N0(std::int64_t value);
};
