#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The named states of a state player, read from JSON:
// {"layers": [{"name", "default": state,
//   "states": [{"name", "clip": resource path, "speed"}],
//   "transitions": [{"from": state or "any", "to": state, "trigger": name} or
//                   {"from": state, "to": state, "exitTime": normalised time}]}]}
// Transitions switch at once; a trigger stays set until a transition uses it.
class AnimatorController {
public:
    struct State {
        std::string name;
        std::string clip;
        float speed = 1.0f;
    };
    struct Transition {
        int from = -1; // -1: from any state
        int to = 0;
        std::string trigger; // empty: taken at the exit time
        float exitTime = 1.0f;
    };
    struct Layer {
        std::string name;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    static std::shared_ptr<AnimatorController> Parse(std::string_view text, const std::string& source,
                                                     std::string& error);

    const std::vector<Layer>& Layers() const { return m_Layers; }
    // -1 when the layer has no state of that name.
    int FindState(int layer, std::string_view name) const;

private:
    std::vector<Layer> m_Layers;
};

} // namespace eng
