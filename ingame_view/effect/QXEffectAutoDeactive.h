#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace eng {
class ParticleSystem;
}

// Switches its object off once the longest of its particle systems (duration
// plus start lifetime) has played out since it was enabled. The object goes
// back to no pool; whoever shows it again switches it on.
class QXEffectAutoDeactive : public eng::Component {
public:
    void OnEnable() override { m_Elapsed = 0.0f; }
    void Update() override;

    void SetActive(bool active);
    float GetLifetime() const { return m_Lifetime; }

private:
    void PrepareLifetime();
    void Tick();

    float m_Elapsed = 0.0f;
    float m_Lifetime = 0.0f;
    bool m_IsPrepared = false;
    // Collected once, so the lifetime is measured once per object.
    std::optional<std::vector<eng::Ref<eng::ParticleSystem>>> m_ParticleSystems;
};
