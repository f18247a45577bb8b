#pragma once

#include "engine/core/Component.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/SpriteVertex.h"
#include "engine/gfx/components/DrawableAssets.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <random>
#include <vector>

namespace eng {

// Emits sprites from its object's position that fly out, fall under gravity,
// shrink or grow, and fade from the start colour to the end colour over their
// lifetime. Time is the game's scaled time, so a paused game freezes them.
class ParticleSystem : public Component, public Drawable {
public:
    ~ParticleSystem() override;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Submit(SpriteBatch& batch) override;
    int DrawLayer() const override;

    // Starts emitting; `withChildren` also plays the systems below this object.
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their flight unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear();
    bool IsPlaying() const { return m_Playing; }
    // Emitting or still showing particles.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    // Advances by the given seconds, as a frame would.
    void Simulate(float seconds);

    float Duration() const { return m_Duration; }
    float StartLifetime() const { return m_StartLifetime; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    bool RendererEnabled() const { return m_RendererEnabled; }
    void SetRendererEnabled(bool enabled) { m_RendererEnabled = enabled; }
    SortKey Key() const { return {m_SortingOrder, m_Depth}; }
    void SetKey(const SortKey& key);
    void SetSeed(uint32_t seed) { m_Random.seed(seed); }

private:
    struct Particle {
        glm::vec2 m_Position{0.0f};
        glm::vec2 m_Velocity{0.0f};
        float m_Age = 0.0f;
        float m_Life = 1.0f;
    };

    void Emit(int count);

    float m_Duration = 1.0f;
    bool m_Loop = false;
    bool m_PlayOnAwake = true;
    float m_StartLifetime = 1.0f;
    float m_StartSpeed = 100.0f;
    float m_StartSize = 16.0f;
    float m_EndSizeScale = 1.0f;
    glm::vec4 m_StartColor{1.0f};
    glm::vec4 m_EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    float m_EmissionRate = 10.0f;
    int m_Burst = 0;
    int m_MaxParticles = 100;
    glm::vec2 m_Gravity{0.0f};
    float m_Direction = 90.0f;
    float m_Spread = 360.0f;
    DrawableAssets m_Assets;
    int m_SortingOrder = 0;
    int m_Depth = 0;

    std::vector<Particle> m_Particles;
    std::minstd_rand m_Random{12345u};
    float m_Time = 0.0f;
    float m_EmitDebt = 0.0f;
    bool m_Playing = false;
    bool m_RendererEnabled = true;
};

} // namespace eng
