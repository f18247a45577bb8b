#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipSampler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

// Plays named clips on its object's tree in scaled time. Templates give it the
// clips by resource path; the first one is the default clip unless m_Clip names
// another. Cross-fades blend the poses of the clips involved by weight.
class AnimationPlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Play stops every other clip; a clip already playing goes on from where it is.
    bool Play();
    bool Play(std::string_view name);
    void CrossFade(std::string_view name, float fadeSeconds = 0.3f);
    // Stops and rewinds; the pose stays as it was.
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    // Applies the pose of the playing clips at their current times, now.
    void Sample();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    bool HasClip(std::string_view name) const;
    // 0 for a clip it does not have.
    float Length(std::string_view name) const;
    float Speed(std::string_view name) const;
    void SetSpeed(std::string_view name, float speed);
    float TimeOf(std::string_view name) const;
    void SetTime(std::string_view name, float seconds);

    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    const std::string& DefaultClip() const { return m_DefaultName; }
    void SetDefaultClip(std::string_view name);

private:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        std::vector<Ref<Object>> targets;
        float time = 0.0f;
        float speed = 1.0f;
        float weight = 0.0f;
        float fadeTarget = 0.0f;
        float fadeRate = 0.0f; // weight per second; 0 when not fading
        bool playing = false;
    };
    struct Blend {
        Object* target;
        AnimProperty property;
        glm::vec4 sum;
        float weight;
        float best;
        TrackValue top;
    };

    State* Find(std::string_view name);
    const State* Find(std::string_view name) const;
    void Begin(State& state);
    void ApplyPose();

    std::string m_Clip;
    std::vector<std::string> m_Clips;
    bool m_PlayAutomatically = true;

    std::vector<State> m_States;
    std::string m_DefaultName;
    std::vector<Blend> m_Blends;
};

} // namespace eng
