/*
 * Runs one current state per layer and poses the object's tree from that state's clip.
 * SetController loads the clips and enters the default states; from then on Update drives Advance,
 * which moves each layer's time, lets Transitions switch the state and samples the result. The
 * controller's layers, m_Clips and m_Layers share the same indices, so they are rebuilt together.
 * Triggers are shared between the layers.
 */
#include "engine/anim/StatePlayer.h"

#include "engine/anim/ClipSampler.h"
#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace eng {

void StatePlayer::Describe(Fields& f) {
    f("m_Controller", m_ControllerPath);
}

// A controller set before this call is kept. If loading fails, m_Controller stays null and the
// player does nothing.
void StatePlayer::Awake() {
    if (m_ControllerPath.empty() || m_Controller) {
        return;
    }
    std::shared_ptr<AnimatorController> controller = Resources::Load<AnimatorController>(m_ControllerPath);
    if (!controller) {
        std::string text = "state controller \"";
        text += m_ControllerPath;
        text += "\" of \"";
        text += GetObject().Name();
        text += "\" does not load";
        Log::Error(text);
        return;
    }
    SetController(std::move(controller));
}

// Passing null leaves the player without layers.
void StatePlayer::SetController(std::shared_ptr<AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Clips.clear();
    m_Layers.clear();
    if (!m_Controller) {
        return;
    }
    for (const AnimatorController::Layer& layer : m_Controller->Layers()) {
        auto& clips = m_Clips.emplace_back();
        for (const AnimatorController::State& state : layer.states) {
            std::shared_ptr<AnimationClip> clip;
            if (!state.clip.empty()) {
                clip = Resources::Load<AnimationClip>(state.clip);
                // A failed clip is only logged. The null is still pushed below, which keeps clip
                // indices equal to state indices.
                if (!clip) {
                    std::string text = "clip \"";
                    text += state.clip;
                    text += "\" of the state \"";
                    text += state.name;
                    text += "\" does not load";
                    Log::Error(text);
                }
            }
            clips.push_back(std::move(clip));
        }
        m_Layers.emplace_back();
        m_Layers.back().state = layer.defaultState;
    }
    // Entering sets the time and binds the targets; the pose is first applied by the next Advance.
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        Enter(static_cast<int>(i), m_Layers[i].state, 0.0f);
    }
}

// Null means an index out of range or a state without a loaded clip. The pointer is owned by
// m_Clips and holds until the controller is replaced.
const AnimationClip* StatePlayer::ClipOf(int layer, int state) const {
    if (layer < 0 || layer >= static_cast<int>(m_Clips.size())) {
        return nullptr;
    }
    const auto& clips = m_Clips[static_cast<std::size_t>(layer)];
    return state >= 0 && state < static_cast<int>(clips.size()) ? clips[static_cast<std::size_t>(state)].get()
                                                                : nullptr;
}

// Expects a valid layer and a finite time; 0.25 of a 2 second clip starts at 0.5 seconds. Targets
// are bound anew because they belong to the clip of the state being left.
void StatePlayer::Enter(int layer, int state, float normalizedTime) {
    LayerState& l = m_Layers[static_cast<std::size_t>(layer)];
    l.state = state;
    const AnimationClip* clip = ClipOf(layer, state);
    const float length = clip != nullptr ? clip->Length() : 0.0f;
    l.time = normalizedTime * length;
    if (clip != nullptr) {
        ClipSampler::Bind(*clip, GetObject(), l.targets);
    } else {
        l.targets.clear();
    }
}

bool StatePlayer::HasState(int layer, std::string_view name) const {
    return m_Controller != nullptr && m_Controller->FindState(layer, name) >= 0;
}

void StatePlayer::Play(std::string_view state, int layer, float normalizedTime) {
    if (m_Controller == nullptr) {
        return;
    }
    if (layer < 0) {
        // Ends as soon as layer is set, so the lowest matching layer wins. If none matches, layer
        // stays -1 and the lookup below fails.
        for (int i = 0; i < static_cast<int>(m_Layers.size()) && layer < 0; ++i) {
            if (m_Controller->FindState(i, state) >= 0) {
                layer = i;
            }
        }
    }
    const int index = m_Controller->FindState(layer, state);
    if (index < 0) {
        return;
    }
    LayerState& l = m_Layers[static_cast<std::size_t>(layer)];
    // The marker is infinite and must not reach Enter, which multiplies by it. An explicit 0
    // restarts even the current state.
    if (normalizedTime == kKeepTime) {
        if (l.state == index) {
            return;
        }
        normalizedTime = 0.0f;
    }
    Enter(layer, index, normalizedTime);
}

void StatePlayer::SetTrigger(std::string_view name) {
    // Each name is held at most once, so the single erase in Transitions uses the trigger up.
    if (std::find(m_Triggers.begin(), m_Triggers.end(), name) == m_Triggers.end()) {
        m_Triggers.emplace_back(name);
    }
}

void StatePlayer::ResetTrigger(std::string_view name) {
    std::erase(m_Triggers, name);
}

// Takes the first transition that fits, in the controller's order, and at most one per call. With
// a 2 second clip and exit time 0.75, the state is left once its time reaches 1.5 seconds.
void StatePlayer::Transitions(int layer) {
    const AnimatorController::Layer& def = m_Controller->Layers()[static_cast<std::size_t>(layer)];
    LayerState& l = m_Layers[static_cast<std::size_t>(layer)];
    for (const AnimatorController::Transition& t : def.transitions) {
        if (t.from >= 0 && t.from != l.state) {
            continue;
        }
        if (!t.trigger.empty()) {
            const auto it = std::find(m_Triggers.begin(), m_Triggers.end(), t.trigger);
            if (it == m_Triggers.end()) {
                continue;
            }
            // Once erased, the trigger is gone for the layers that follow in the same Advance.
            m_Triggers.erase(it);
        } else if (CurrentState(layer).normalizedTime < t.exitTime) {
            continue;
        }
        Enter(layer, t.to, 0.0f);
        return;
    }
}

void StatePlayer::Advance(float seconds) {
    if (m_Controller == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        const int layer = static_cast<int>(i);
        const AnimatorController::State& def =
            m_Controller->Layers()[i].states[static_cast<std::size_t>(m_Layers[i].state)];
        // The step uses the speed of the state being left: 0.5 seconds at player speed 2 and state
        // speed 3 adds 3 seconds. If a transition follows, the new state starts at 0 and the
        // surplus is dropped.
        m_Layers[i].time += seconds * m_Speed * def.speed;
        Transitions(layer);
        // The state index is read again because Transitions may have changed it.
        if (const AnimationClip* clip = ClipOf(layer, m_Layers[i].state)) {
            ClipSampler::Sample(*clip, clip->LocalTime(m_Layers[i].time), m_Layers[i].targets);
        }
    }
}

void StatePlayer::Update() {
    Advance(static_cast<float>(Time::DeltaTime()));
}

// The name is a view into the controller's data and must not be kept beyond it. A bad layer or no
// controller gives a default info.
StateInfo StatePlayer::CurrentState(int layer) const {
    StateInfo info;
    if (m_Controller == nullptr || layer < 0 || layer >= static_cast<int>(m_Layers.size())) {
        return info;
    }
    const LayerState& l = m_Layers[static_cast<std::size_t>(layer)];
    const AnimatorController::State& def =
        m_Controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(l.state)];
    info.name = def.name;
    info.speed = def.speed;
    const AnimationClip* clip = ClipOf(layer, l.state);
    info.length = clip != nullptr ? clip->Length() : 0.0f;
    // Without a length the state counts as played through, so a transition with the default exit
    // time of 1 leaves it at the next check.
    info.normalizedTime = info.length > 0.0f ? l.time / info.length : 1.0f;
    return info;
}

} // namespace eng
