#pragma once

#include <string>
#include <string_view>

namespace eng {

// Builds the JSON pointers (RFC 6901) that error messages use to name a place.
class JsonPointer {
public:
    static std::string Append(std::string_view base, std::string_view key);
    static std::string Append(std::string_view base, std::size_t index);
};

} // namespace eng
