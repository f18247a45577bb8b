/*
 * Moves a panel's object part of the way to a target on each update and shifts the clip offset the
 * opposite way. Begin reuses a spring already on the object and enables it; Update disables it on
 * arrival.
 */
#include "toolkit/layout/SpringPanel.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "toolkit/core/Panel.h"

#include <cmath>

namespace tk {

void SpringPanel::Describe(eng::Fields& fields) {
    fields("target", m_Target);
    fields("strength", m_Strength);
}

SpringPanel* SpringPanel::Begin(eng::Object& panel, const glm::vec3& target, float strength) {
    SpringPanel* spring = panel.GetComponent<SpringPanel>();
    if (spring == nullptr) {
        spring = panel.AddComponent<SpringPanel>();
    }
    spring->m_Target = target;
    spring->m_Strength = strength;
    spring->m_OnFinished.Clear();
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Stop(eng::Object& panel) {
    if (SpringPanel* spring = panel.GetComponent<SpringPanel>(); spring != nullptr) {
        spring->SetEnabled(false);
    }
}

void SpringPanel::Update() {
    eng::Transform& t = GetTransform();
    const glm::vec3 before = t.LocalPosition();
    const float dt = float(eng::Time::UnscaledDeltaTime());
    // The fraction depends on elapsed time: strength 10 over 0.1 s covers about 63% of what
    // remains. The steps keep shrinking, hence the snap to the target within half a unit.
    glm::vec3 after = glm::mix(before, m_Target, 1.0f - std::exp(-m_Strength * dt));
    const bool done = glm::length(after - m_Target) < 0.5f;
    if (done) {
        after = m_Target;
    }
    t.SetLocalPosition(after);
    if (Panel* panel = GetComponent<Panel>(); panel != nullptr) {
        panel->SetClipOffset(panel->ClipOffset() - glm::vec2(after - before));
    }
    if (done) {
        // Disabled first, so a spring begun again from a callback is not switched off afterwards.
        SetEnabled(false);
        m_OnFinished.Invoke();
    }
}

} // namespace tk
