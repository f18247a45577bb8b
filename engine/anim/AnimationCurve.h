#pragma once

#include <vector>

namespace eng {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  // slope arriving at the key
    float outTangent = 0.0f; // slope leaving it
};

// A cubic Hermite curve through key frames sorted by time; before the first
// and after the last key it holds their values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {}

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return m_Keys; }

private:
    std::vector<Keyframe> m_Keys;
};

} // namespace eng
