/*
 * Evaluates a curve by passing its keys to the header's shared search, which calls Segment for the
 * two keys around the time.
 */
#include "engine/anim/AnimationCurve.h"

namespace eng {

float AnimationCurve::Evaluate(float time) const {
    return Evaluate(std::span<const Keyframe>(m_Keys), time, [](const Keyframe& k) { return k; });
}

float AnimationCurve::Segment(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    // Keys at one time would divide by zero; the later value wins.
    if (dt <= 0.0f) {
        return b.value;
    }
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per second, so dt scales them to the segment.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * dt * b.inTangent;
}

} // namespace eng
