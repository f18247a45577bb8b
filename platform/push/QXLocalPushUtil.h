#pragma once

#include <glm/vec4.hpp>

#include <string>

class QXLocalPushUtil {
public:
    // "RRGGBB", upper case; alpha is left out.
    static std::string ColorToHex(const glm::vec4& color);
};
