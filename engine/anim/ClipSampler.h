#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace eng {

class Object;

// The value of one track at one time.
struct TrackValue {
    glm::vec4 number{0.0f};
    const std::string* sprite = nullptr;
    bool active = true;
};

// Turns clips into poses on an object tree; both players use it.
class ClipSampler {
public:
    // One target per track, found by path from the animated object (empty
    // where the path leads nowhere).
    static void Bind(const AnimationClip& clip, Object& root, std::vector<Ref<Object>>& targets);
    static TrackValue Evaluate(const AnimationTrack& track, float localTime);
    static void Apply(AnimProperty property, Object& target, const TrackValue& value);
    // Evaluates and applies every track of the clip at once.
    static void Sample(const AnimationClip& clip, float localTime, const std::vector<Ref<Object>>& targets);
    // Calls the events whose time lies in (from, to] of state time, cycle by
    // cycle for looping clips. Stops when the object goes.
    static void FireEvents(const AnimationClip& clip, float from, float to, Object& object);
};

} // namespace eng
