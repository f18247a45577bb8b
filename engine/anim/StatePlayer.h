#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

struct StateInfo {
    std::string_view name;
    // Time in the state over the clip's length; past 1 once a clip has played
    // through (a looping state keeps counting).
    float normalizedTime = 0.0f;
    float length = 0.0f; // seconds of one pass at the state's speed 1
    float speed = 1.0f;
};

// Runs the named states of a controller (m_Controller, a resource path) on its
// object's tree in scaled time: one current state per layer, switched by
// triggers and exit times, or by Play.
class StatePlayer : public Component {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

    void SetController(std::shared_ptr<AnimatorController> controller);
    bool HasController() const { return m_Controller != nullptr; }

    bool HasState(int layer, std::string_view name) const;
    // Layer -1 is the first layer with the state. With kKeepTime a state that
    // is already current goes on; another one starts from its beginning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Advances by that many seconds and applies the pose; 0 applies it as it stands.
    void Advance(float seconds);

    StateInfo CurrentState(int layer) const;
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

private:
    struct LayerState {
        int state = 0;
        float time = 0.0f;
        std::vector<Ref<Object>> targets;
    };

    const AnimationClip* ClipOf(int layer, int state) const;
    void Enter(int layer, int state, float normalizedTime);
    void Transitions(int layer);

    std::string m_ControllerPath;

    std::shared_ptr<AnimatorController> m_Controller;
    std::vector<std::vector<std::shared_ptr<AnimationClip>>> m_Clips; // per layer, per state
    std::vector<LayerState> m_Layers;
    std::vector<std::string> m_Triggers;
    float m_Speed = 1.0f;
};

} // namespace eng
