#pragma once

#include <algorithm>
#include <span>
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

    // The same curve through keys stored in another shape, each of which `read`
    // turns into a Keyframe. No keys is 0.
    template <typename Key, typename Read>
    static float Evaluate(std::span<const Key> keys, float time, Read read) {
        if (keys.empty()) {
            return 0.0f;
        }
        const Keyframe first = read(keys.front());
        if (time <= first.time) {
            return first.value;
        }
        const Keyframe last = read(keys.back());
        if (time >= last.time) {
            return last.value;
        }
        const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                           [&](float t, const Key& k) { return t < read(k).time; });
        return Segment(read(*(next - 1)), read(*next), time);
    }

private:
    static float Segment(const Keyframe& a, const Keyframe& b, float time);

    std::vector<Keyframe> m_Keys;
};

} // namespace eng
