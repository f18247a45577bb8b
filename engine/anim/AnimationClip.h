#pragma once

#include "engine/anim/AnimationCurve.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

enum class AnimProperty {
    Position = 0,
    Rotation = 1, // Euler degrees
    Scale = 2,
    Alpha = 3,
    Color = 4,
    Sprite = 5,
    Active = 6,
    MaxCount = 7
};

enum class WrapMode { Once = 0, Loop = 1, PingPong = 2, ClampForever = 3, MaxCount = 4 };

struct AnimationTrack {
    std::string path; // from the animated object; "" is the object itself
    AnimProperty property = AnimProperty::Position;
    std::vector<AnimationCurve> curves;                 // one per component of a number property
    std::vector<std::pair<float, std::string>> sprites; // Sprite: steps
    std::vector<std::pair<float, bool>> flags;          // Active: steps
};

struct AnimationEvent {
    float time = 0.0f;
    std::string function; // a method the object's components name in Describe
};

// Key-frame tracks with a length, a wrap mode and timed events, read from JSON:
// {"name", "length", "wrap": "Once|Loop|PingPong|ClampForever",
//  "tracks": [{"path", "property": "position|rotation|scale|alpha|color|sprite|active",
//              "keys": [{"t", "v", "in", "out"}]}],
//  "events": [{"t", "function"}]}
// A number key's "v" (and its tangents) has as many numbers as the property;
// left out, the tangents follow the straight line to the neighbouring keys.
class AnimationClip {
public:
    static std::shared_ptr<AnimationClip> Parse(std::string_view text, const std::string& source,
                                                std::string fallbackName, std::string& error);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    WrapMode Wrap() const { return m_Wrap; }
    const std::vector<AnimationTrack>& Tracks() const { return m_Tracks; }
    const std::vector<AnimationEvent>& Events() const { return m_Events; }

    // Where in the clip a state that has run for `time` stands.
    float LocalTime(float time) const;

private:
    std::string m_Name;
    float m_Length = 0.0f;
    WrapMode m_Wrap = WrapMode::Once;
    std::vector<AnimationTrack> m_Tracks;
    std::vector<AnimationEvent> m_Events;
};

} // namespace eng
