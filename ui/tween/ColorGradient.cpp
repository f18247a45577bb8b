/*
 * Blends colour and alpha separately, as the two key lists may differ in length and times, then
 * joins the results. Blend finds the nearest key on either side of the time in one pass, so the
 * lists need no sorting.
 */
#include "ui/tween/ColorGradient.h"

#include "engine/templates/Fields.h"

#include <string>

namespace {

// The keys' value at `time`; each key holds its value in `Value` and its time
// last. Keys may come in any order.
template <typename Key, typename Value>
Value Blend(const std::vector<Key>& keys, float time, Value fallback) {
    constexpr int kTime = Key::length() - 1;
    const Key* below = nullptr;
    const Key* above = nullptr;
    for (const Key& key : keys) {
        if (key[kTime] <= time && (below == nullptr || key[kTime] >= (*below)[kTime])) {
            below = &key;
        }
        if (key[kTime] >= time && (above == nullptr || key[kTime] < (*above)[kTime])) {
            above = &key;
        }
    }
    // Building the shorter vector drops the tail: r, g, b of a colour key, or the alpha alone.
    auto value = [](const Key& key) { return Value(key); };
    if (below == nullptr && above == nullptr) {
        return fallback;
    }
    if (below == nullptr) {
        return value(*above);
    }
    // A key exactly at `time` is found on both sides; returning it here avoids a division by zero
    // below.
    if (above == nullptr || (*above)[kTime] <= (*below)[kTime]) {
        return value(*below);
    }
    // With keys at 0.2 and 0.6, time 0.3 gives f = 0.1 / 0.4 = 0.25.
    const float f = (time - (*below)[kTime]) / ((*above)[kTime] - (*below)[kTime]);
    return glm::mix(value(*below), value(*above), f);
}

} // namespace

void ColorGradient::Describe(eng::Fields& fields, std::string_view name) {
    std::string colors(name);
    colors += "ColorKeys";
    std::string alphas(name);
    alphas += "AlphaKeys";
    fields(colors, m_ColorKeys);
    fields(alphas, m_AlphaKeys);
}

glm::vec4 ColorGradient::Evaluate(float time) const {
    const glm::vec3 rgb = Blend(m_ColorKeys, time, glm::vec3(1.0f));
    const float alpha = Blend(m_AlphaKeys, time, glm::vec1(1.0f)).x;
    return {rgb, alpha};
}
