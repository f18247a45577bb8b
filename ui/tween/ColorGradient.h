#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace eng {
class Fields;
}

// Colours along 0..1: colour keys (r, g, b, time) and alpha keys (alpha,
// time), each blended linearly between neighbours and held past the ends. A
// gradient without keys is opaque white.
class ColorGradient {
public:
    // Reads or writes the template lists "<name>ColorKeys" and "<name>AlphaKeys".
    void Describe(eng::Fields& fields, std::string_view name);

    glm::vec4 Evaluate(float time) const;

    std::vector<glm::vec4>& ColorKeys() { return m_ColorKeys; }
    std::vector<glm::vec2>& AlphaKeys() { return m_AlphaKeys; }

private:
    std::vector<glm::vec4> m_ColorKeys;
    std::vector<glm::vec2> m_AlphaKeys;
};
