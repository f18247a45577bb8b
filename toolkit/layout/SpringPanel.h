#pragma once

#include "engine/core/Component.h"
#include "toolkit/core/CallbackList.h"

#include <glm/glm.hpp>

namespace tk {

// Eases a panel's object to a local position while its clip region stays put
// on screen, the way a scroll view moves its content. Runs on real time, so
// lists still move while the game is paused.
class SpringPanel : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Update() override;

    static SpringPanel* Begin(eng::Object& panel, const glm::vec3& target, float strength);
    static void Stop(eng::Object& panel);

    glm::vec3 m_Target{0.0f};
    float m_Strength = 10.0f;
    CallbackList m_OnFinished;
};

} // namespace tk
