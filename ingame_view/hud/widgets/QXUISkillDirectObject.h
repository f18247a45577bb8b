#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

#include <string>
#include <vector>

namespace eng {
class AnimationPlayer;
class ParticleSystem;
class SpriteRenderer;
} // namespace eng

// One direction object of a skill effect, made from a template whose path it
// remembers so that the effect can reuse it.
class QXUISkillDirectObject : public QXUIHudWidget {
public:
    void Describe(eng::Fields& fields) override;

    const std::string& Path() const { return m_Path; }
    void SetPath(std::string path) { m_Path = std::move(path); }

    // Collects the renderers of the object and its active descendants.
    bool Initialize();
    // Shown, it plays its reward particles.
    void SetActive(bool active) override;
    void SetSortingOrder(int order);
    // The length of the current clip; 0 without a player or clip.
    float GetAnimationDuration() const;

private:
    eng::Ref<eng::AnimationPlayer> m_Animation;
    eng::Ref<eng::ParticleSystem> m_PrewardParticle;

    std::string m_Path;
    std::vector<eng::Ref<eng::ParticleSystem>> m_ParticleRenderers;
    std::vector<eng::Ref<eng::SpriteRenderer>> m_SpriteRenderers;
};
