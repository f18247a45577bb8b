/*
 * Plays named clips on an object and blends those that overlap. Awake loads the clips into
 * m_States; Play, CrossFade and Stop only change a state's time, weight and fade. Update then
 * advances the playing states, fires the events they pass and lets ApplyPose write the result to
 * the bound targets.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/anim/ClipSampler.h"
#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace eng {

void AnimationPlayer::Describe(Fields& f) {
    f("m_Clip", m_Clip);
    f("m_Clips", m_Clips);
    f("m_PlayAutomatically", m_PlayAutomatically);
}

void AnimationPlayer::Awake() {
    // A clip that does not load is logged and skipped, and the rest still play. States go by the
    // clip's name, not its path.
    for (const std::string& path : m_Clips) {
        std::shared_ptr<AnimationClip> clip = Resources::Load<AnimationClip>(path);
        if (!clip) {
            std::string text = "animation clip \"";
            text += path;
            text += "\" of \"";
            text += GetObject().Name();
            text += "\" does not load";
            Log::Error(text);
            continue;
        }
        AddClip(clip, clip->Name());
    }
    // Replaces the default that AddClip took from the first clip, provided a state of this name
    // exists.
    if (!m_Clip.empty()) {
        SetDefaultClip(m_Clip);
    }
}

void AnimationPlayer::OnEnable() {
    // A clip started before the component was enabled goes on and is not replaced by the default.
    if (m_PlayAutomatically && !IsPlaying()) {
        Play();
    }
}

// The pointer leads into m_States, so it holds only until a clip is added or removed.
AnimationPlayer::State* AnimationPlayer::Find(std::string_view name) {
    const auto it =
        std::find_if(m_States.begin(), m_States.end(), [name](const State& s) { return s.name == name; });
    return it != m_States.end() ? &*it : nullptr;
}

const AnimationPlayer::State* AnimationPlayer::Find(std::string_view name) const {
    return const_cast<AnimationPlayer*>(this)->Find(name);
}

void AnimationPlayer::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        return;
    }
    if (State* existing = Find(name)) {
        existing->clip = std::move(clip);
        // A replaced clip keeps its state's time, weight and speed. It is bound right here because
        // Begin does not bind a state that is already playing; a new state waits for Begin.
        ClipSampler::Bind(*existing->clip, GetObject(), existing->targets);
        return;
    }
    // Must come before `name` is moved into the state.
    if (m_DefaultName.empty()) {
        m_DefaultName = name;
    }
    State state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    m_States.push_back(std::move(state));
}

void AnimationPlayer::RemoveClip(std::string_view name) {
    std::erase_if(m_States, [name](const State& s) { return s.name == name; });
}

void AnimationPlayer::SetDefaultClip(std::string_view name) {
    if (Find(name) != nullptr) {
        m_DefaultName = std::string(name);
    }
}

void AnimationPlayer::Begin(State& state) {
    // Bound at each start: children may have come or gone since the last one.
    if (!state.playing) {
        ClipSampler::Bind(*state.clip, GetObject(), state.targets);
    }
    state.playing = true;
}

bool AnimationPlayer::Play() {
    return Play(m_DefaultName);
}

// Ends the other clips at once, without a fade. A clip that is already playing carries on from its
// present time; a stopped one starts at 0. An unknown name changes nothing and returns false.
bool AnimationPlayer::Play(std::string_view name) {
    State* state = Find(name);
    if (state == nullptr) {
        return false;
    }
    for (State& other : m_States) {
        if (&other != state) {
            other.playing = false;
            other.time = 0.0f;
            other.weight = 0.0f;
            other.fadeRate = 0.0f;
        }
    }
    if (!state->playing) {
        state->time = 0.0f;
    }
    state->weight = 1.0f;
    state->fadeRate = 0.0f;
    Begin(*state);
    return true;
}

// Fades are linear and start from the present weights: over 0.5 seconds a clip at weight 1 gets a
// rate of -2 and a new one +2. A clip already at 0.4 gets (1 - 0.4) / 0.5 = 1.2, so it too arrives
// on time without a jump.
void AnimationPlayer::CrossFade(std::string_view name, float fadeSeconds) {
    State* state = Find(name);
    if (state == nullptr) {
        return;
    }
    if (fadeSeconds <= 0.0f) {
        Play(name);
        return;
    }
    for (State& other : m_States) {
        if (&other != state && other.playing) {
            other.fadeTarget = 0.0f;
            other.fadeRate = -other.weight / fadeSeconds;
        }
    }
    // The weight is reset too, since Stop leaves the old one in place.
    if (!state->playing) {
        state->time = 0.0f;
        state->weight = 0.0f;
    }
    state->fadeTarget = 1.0f;
    state->fadeRate = (1.0f - state->weight) / fadeSeconds;
    Begin(*state);
}

// Writes no pose, so the object stays as it was last drawn.
void AnimationPlayer::Stop() {
    for (State& s : m_States) {
        s.playing = false;
        s.time = 0.0f;
        s.fadeRate = 0.0f;
    }
}

void AnimationPlayer::Stop(std::string_view name) {
    if (State* s = Find(name)) {
        s->playing = false;
        s->time = 0.0f;
        s->fadeRate = 0.0f;
    }
}

void AnimationPlayer::Rewind(std::string_view name) {
    if (State* s = Find(name)) {
        s->time = 0.0f;
    }
}

bool AnimationPlayer::IsPlaying() const {
    return std::any_of(m_States.begin(), m_States.end(), [](const State& s) { return s.playing; });
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    const State* s = Find(name);
    return s != nullptr && s->playing;
}

bool AnimationPlayer::HasClip(std::string_view name) const {
    return Find(name) != nullptr;
}

float AnimationPlayer::Length(std::string_view name) const {
    const State* s = Find(name);
    return s != nullptr ? s->clip->Length() : 0.0f;
}

float AnimationPlayer::Speed(std::string_view name) const {
    const State* s = Find(name);
    return s != nullptr ? s->speed : 0.0f;
}

void AnimationPlayer::SetSpeed(std::string_view name, float speed) {
    if (State* s = Find(name)) {
        s->speed = speed;
    }
}

float AnimationPlayer::TimeOf(std::string_view name) const {
    const State* s = Find(name);
    return s != nullptr ? s->time : 0.0f;
}

void AnimationPlayer::SetTime(std::string_view name, float seconds) {
    if (State* s = Find(name)) {
        s->time = seconds;
    }
}

void AnimationPlayer::Update() {
    const float dt = static_cast<float>(Time::DeltaTime());
    // An event handler may destroy this player; the Ref tells so before any member is touched
    // again.
    const Ref<AnimationPlayer> self(this);
    bool any = false;
    // Goes by index because a handler may add or remove clips and so move the states in memory.
    // For the same reason `s` is not used after FireEvents.
    for (std::size_t i = 0; i < m_States.size(); ++i) {
        State& s = m_States[i];
        if (!s.playing) {
            continue;
        }
        any = true;
        const float before = s.time;
        s.time += dt * s.speed;
        if (s.fadeRate != 0.0f) {
            s.weight += s.fadeRate * dt;
            // The sign of the rate tells which side the target is passed from; an overshoot is set
            // back to the target.
            if ((s.fadeRate > 0.0f && s.weight >= s.fadeTarget) ||
                (s.fadeRate < 0.0f && s.weight <= s.fadeTarget)) {
                s.weight = s.fadeTarget;
                s.fadeRate = 0.0f;
                // A clip that has faded out stops here and fires no events for this frame.
                if (s.weight <= 0.0f) {
                    s.playing = false;
                    s.time = 0.0f;
                    continue;
                }
            }
        }
        // Keep the clip for the events: a handler may remove it from the player.
        const std::shared_ptr<AnimationClip> clip = s.clip;
        // Both times are unwrapped running times, so the call sees the whole stretch passed in
        // this frame.
        ClipSampler::FireEvents(*clip, before, s.time, GetObject());
        if (!self || !GetObject().IsAlive()) {
            return;
        }
    }
    // With nothing playing the targets are left alone, so other code can move them.
    if (!any) {
        return;
    }
    // Comes before the loop that ends clips: a Once clip past its end must still be playing to
    // have its last pose written.
    ApplyPose();
    for (State& s : m_States) {
        // A clip played once ends on its last pose.
        if (s.playing && s.clip->Wrap() == WrapMode::Once && s.time >= s.clip->Length()) {
            s.playing = false;
            s.time = 0.0f;
        }
    }
}

// Writes the pose of the playing clips without moving time or firing events, for example after
// SetTime.
void AnimationPlayer::Sample() {
    ApplyPose();
}

void AnimationPlayer::ApplyPose() {
    int playing = 0;
    for (const State& s : m_States) {
        playing += s.playing && s.weight > 0.0f ? 1 : 0;
    }
    // A single clip needs no mixing and goes straight to its targets, whatever its weight.
    if (playing == 1) {
        for (const State& s : m_States) {
            if (s.playing && s.weight > 0.0f) {
                ClipSampler::Sample(*s.clip, s.clip->LocalTime(s.time), s.targets);
            }
        }
        return;
    }
    m_Blends.clear();
    for (const State& s : m_States) {
        if (!s.playing || s.weight <= 0.0f) {
            continue;
        }
        const float local = s.clip->LocalTime(s.time);
        const auto& tracks = s.clip->Tracks();
        // Targets match tracks by index. A track whose target is gone is skipped.
        for (std::size_t i = 0; i < tracks.size() && i < s.targets.size(); ++i) {
            Object* target = s.targets[i].Get();
            if (target == nullptr) {
                continue;
            }
            const TrackValue v = ClipSampler::Evaluate(tracks[i], local);
            auto it = std::find_if(m_Blends.begin(), m_Blends.end(), [&](const Blend& b) {
                return b.target == target && b.property == tracks[i].property;
            });
            if (it == m_Blends.end()) {
                m_Blends.push_back({target, tracks[i].property, v.number * s.weight, s.weight, s.weight, v});
            } else {
                it->sum += v.number * s.weight;
                it->weight += s.weight;
                // Sprites and flags cannot be averaged, so the heaviest clip supplies them; on a
                // tie the earlier state keeps its place.
                if (s.weight > it->best) {
                    it->best = s.weight;
                    it->top = v;
                }
            }
        }
    }
    for (Blend& b : m_Blends) {
        // Divides by the weights that reached this property, not by 1. Values 10 at 0.75 and 20 at
        // 0.25 give 12.5; if only the second clip has the track, 5 / 0.25 gives the full 20. The
        // sum is above 0 because states without weight were skipped.
        b.top.number = b.sum / b.weight;
        ClipSampler::Apply(b.property, *b.target, b.top);
    }
}

} // namespace eng
