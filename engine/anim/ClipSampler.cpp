/*
 * Reads clip tracks at a time and writes the values to the objects they animate, without keeping
 * state of its own. Bind resolves the track paths once, and Sample then runs Evaluate and Apply
 * for each track against those targets. Events are separate: FireEvents works from a span of state
 * time, not from a pose.
 */
#include "engine/anim/ClipSampler.h"

#include "engine/anim/Animatable.h"
#include "engine/core/Object.h"
#include "engine/templates/MethodCall.h"

#include <algorithm>
#include <cmath>

namespace eng {

// The list runs parallel to the clip's tracks, so a path that finds nothing still adds an empty
// entry. Targets bound for one clip do not fit another.
void ClipSampler::Bind(const AnimationClip& clip, Object& root, std::vector<Ref<Object>>& targets) {
    targets.clear();
    for (const AnimationTrack& track : clip.Tracks()) {
        Transform* t = root.GetTransform().Find(track.path);
        targets.emplace_back(t != nullptr ? &t->GetObject() : nullptr);
    }
}

// Up to four curves fill x, y, z and w in order; the rest stay 0. The sprite pointer refers into
// the track, so the value must not outlive it.
TrackValue ClipSampler::Evaluate(const AnimationTrack& track, float localTime) {
    TrackValue v;
    for (std::size_t i = 0; i < track.curves.size() && i < 4; ++i) {
        v.number[static_cast<glm::length_t>(i)] = track.curves[i].Evaluate(localTime);
    }
    // Steps: the last key at or before the time, else the first.
    const auto step = [localTime](const auto& keys) {
        // Needs keys sorted by time and at least one of them, hence the empty checks below. With
        // keys at 0, 0.5 and 1, time 0.7 finds the key at 1 and steps back to 0.5.
        auto it = std::upper_bound(keys.begin(), keys.end(), localTime,
                                   [](float t, const auto& k) { return t < k.first; });
        return it == keys.begin() ? keys.begin() : it - 1;
    };
    if (!track.sprites.empty()) {
        v.sprite = &step(track.sprites)->second;
    }
    if (!track.flags.empty()) {
        v.active = step(track.flags)->second;
    }
    return v;
}

// Transform and active values go to the object itself; the others go to each live component that
// is Animatable.
void ClipSampler::Apply(AnimProperty property, Object& target, const TrackValue& value) {
    Transform& t = target.GetTransform();
    switch (property) {
    case AnimProperty::Position:
        t.SetLocalPosition(glm::vec3(value.number));
        return;
    case AnimProperty::Rotation:
        t.SetLocalEulerAngles(glm::vec3(value.number));
        return;
    case AnimProperty::Scale:
        t.SetLocalScale(glm::vec3(value.number));
        return;
    case AnimProperty::Active:
        target.SetActive(value.active);
        return;
    default:
        break;
    }
    for (const auto& c : target.Components()) {
        auto* a = dynamic_cast<Animatable*>(c.get());
        if (a == nullptr || !c->IsAlive()) {
            continue;
        }
        if (property == AnimProperty::Alpha) {
            a->SetAnimatedAlpha(value.number.x);
        } else if (property == AnimProperty::Color) {
            a->SetAnimatedColor(value.number);
        } else if (property == AnimProperty::Sprite && value.sprite != nullptr) {
            a->SetAnimatedSprite(*value.sprite);
        }
    }
}

void ClipSampler::Sample(const AnimationClip& clip, float localTime,
                         const std::vector<Ref<Object>>& targets) {
    const auto& tracks = clip.Tracks();
    for (std::size_t i = 0; i < tracks.size() && i < targets.size(); ++i) {
        // A target that was not found or has since gone is skipped, and the other tracks still
        // apply.
        if (Object* target = targets[i].Get()) {
            Apply(tracks[i].property, *target, Evaluate(tracks[i], localTime));
        }
    }
}

// The open start and closed end let adjoining steps share a boundary: with (0, 0.5] and (0.5, 1],
// an event at 0.5 is called once.
void ClipSampler::FireEvents(const AnimationClip& clip, float from, float to, Object& object) {
    if (clip.Events().empty() || !(to > from)) {
        return;
    }
    // A called method may destroy the object, so this is tested again before each call.
    const Ref<Object> alive(&object);
    const float length = clip.Length();
    const bool cycles = (clip.Wrap() == WrapMode::Loop || clip.Wrap() == WrapMode::PingPong) && length > 0.0f;
    if (!cycles) {
        for (const AnimationEvent& e : clip.Events()) {
            if (e.time > from && e.time <= to && alive) {
                CallMethod(object, e.function);
            }
        }
        return;
    }
    // Event times lie on the clip's own time line; a loop meets them once per
    // cycle. A huge step is capped so one frame cannot call without end.
    constexpr int kMaxCycles = 64;
    // With length 2, an event at 1 and the span (3.5, 6.5], the first cycle is 1. Its event at 3
    // is too early, the next at 5 is called, and the one at 7 is too late.
    const float first = std::floor(from / length);
    for (int cycle = 0; cycle < kMaxCycles; ++cycle) {
        const float base = (first + static_cast<float>(cycle)) * length;
        if (base > to) {
            break;
        }
        for (const AnimationEvent& e : clip.Events()) {
            const float at = base + e.time;
            if (at > from && at <= to && alive) {
                CallMethod(object, e.function);
            }
        }
    }
}

} // namespace eng
