/*
 * Simulates and draws a capped set of 2D particles. OnEnable registers the system with the
 * Renderer and may start it; Update then passes the frame time to Simulate, which moves and
 * removes particles before adding new ones through Emit. Submit turns the survivors into quads,
 * deriving size and colour from age. Stopping ends emission only, so live particles keep moving
 * unless they are cleared. Positions are stored in world space at birth, so moving the object
 * later does not drag them along.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Renderer.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

// The Renderer was given a raw pointer to this object, which must be withdrawn before the object
// goes away.
ParticleSystem::~ParticleSystem() {
    Renderer::Unregister(this);
}

// Covers the tunable values; live particles, the clock and the emission debt are run-time state
// and stay out.
void ParticleSystem::Describe(Fields& f) {
    f("m_Duration", m_Duration);
    f("m_Loop", m_Loop);
    f("m_PlayOnAwake", m_PlayOnAwake);
    f("m_StartLifetime", m_StartLifetime);
    f("m_StartSpeed", m_StartSpeed);
    f("m_StartSize", m_StartSize);
    f("m_EndSizeScale", m_EndSizeScale);
    f("m_StartColor", m_StartColor);
    f("m_EndColor", m_EndColor);
    f("m_EmissionRate", m_EmissionRate);
    f("m_Burst", m_Burst);
    f("m_MaxParticles", m_MaxParticles);
    f("m_Gravity", m_Gravity);
    f("m_Direction", m_Direction);
    f("m_Spread", m_Spread);
    m_Assets.DescribePaths(f);
    f("m_SortingOrder", m_SortingOrder);
    f("m_Depth", m_Depth);
}

void ParticleSystem::Awake() {
    // The clamp must come before reserve: a negative count cast to size_t would ask for an
    // enormous block.
    m_MaxParticles = std::clamp(m_MaxParticles, 0, 10000);
    m_Particles.reserve(static_cast<size_t>(m_MaxParticles));
}

void ParticleSystem::OnEnable() {
    Renderer::Register(this);
    if (m_PlayOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Renderer::Unregister(this);
    // Also resets m_Playing; otherwise Play would return early at the next OnEnable and the burst
    // would not fire again.
    Stop(false, true);
}

void ParticleSystem::SetKey(const SortKey& key) {
    m_SortingOrder = key.m_SortingOrder;
    m_Depth = key.m_Depth;
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        std::vector<ParticleSystem*> all;
        GetObject().GetComponentsInChildren(all);
        for (ParticleSystem* system : all) {
            // Passing false makes each system start only itself, so children are not walked again
            // at every level.
            system->Play(false);
        }
        return;
    }
    if (m_Playing) {
        return;
    }
    m_Playing = true;
    m_Time = 0.0f;
    m_EmitDebt = 0.0f;
    Emit(m_Burst);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (withChildren) {
        std::vector<ParticleSystem*> all;
        GetObject().GetComponentsInChildren(all, true);
        for (ParticleSystem* system : all) {
            system->Stop(false, clear);
        }
        return;
    }
    m_Playing = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Clear() {
    m_Particles.clear();
}

// Stops at m_MaxParticles; a zero or negative count adds nothing.
void ParticleSystem::Emit(int count) {
    const glm::vec3 origin = GetTransform().Position();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < m_MaxParticles; ++i) {
        // The spread is centred on the direction: 90 with a spread of 30 gives angles from 75 up
        // to 105 degrees, where 90 points along +y.
        const float angle = glm::radians(m_Direction + (unit(m_Random) - 0.5f) * m_Spread);
        Particle p;
        p.m_Position = {origin.x, origin.y};
        p.m_Velocity = glm::vec2(std::cos(angle), std::sin(angle)) * m_StartSpeed;
        // The minimum keeps the age / life division in Submit away from zero.
        p.m_Life = std::max(m_StartLifetime, 1e-3f);
        m_Particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    for (Particle& p : m_Particles) {
        p.m_Age += seconds;
        // Velocity changes before position, so this step's gravity already affects this step's
        // movement.
        p.m_Velocity += m_Gravity * seconds;
        p.m_Position += p.m_Velocity * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.m_Age >= p.m_Life; });
    // Checked after the movement, so particles finish their flight once emission has stopped.
    if (!m_Playing) {
        return;
    }
    m_Time += seconds;
    if (!m_Loop && m_Time >= m_Duration) {
        // The last slice of emission up to the end of the duration still counts.
        seconds -= m_Time - m_Duration;
        m_Playing = false;
    } else if (m_Loop && m_Duration > 0.0f && m_Time >= m_Duration) {
        // The overshoot is carried over: with a duration of 1, a time of 1.25 becomes 0.25, so
        // loops do not drift.
        m_Time = std::fmod(m_Time, m_Duration);
        Emit(m_Burst);
    }
    // Fractions are carried between frames: at rate 10, a step of 0.25 s adds 2.5, emits 2 and
    // keeps 0.5; the next reaches 3.0 and emits 3. Particles refused by the cap are not owed
    // later, since the debt is already reduced.
    m_EmitDebt += std::max(seconds, 0.0f) * std::max(m_EmissionRate, 0.0f);
    const int due = static_cast<int>(m_EmitDebt);
    m_EmitDebt -= float(due);
    Emit(due);
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(Time::DeltaTime()));
}

void ParticleSystem::Submit(SpriteBatch& batch) {
    if (!m_RendererEnabled || m_Particles.empty()) {
        return;
    }
    m_Assets.Resolve(GetObject());
    const Material* material = m_Assets.GetMaterial().get();
    const Texture* texture = m_Assets.GetTexture().get();
    for (const Particle& p : m_Particles) {
        const float t = std::clamp(p.m_Age / p.m_Life, 0.0f, 1.0f);
        // Half the edge length, scaled linearly with age: start size 16 and end scale 0.5 give 6
        // at half life, a quad 12 wide.
        const float half = 0.5f * m_StartSize * (1.0f + (m_EndSizeScale - 1.0f) * t);
        const glm::vec4 color = m_StartColor + (m_EndColor - m_StartColor) * t;
        const glm::vec2 corners[4] = {
            p.m_Position + glm::vec2(-half, -half), p.m_Position + glm::vec2(-half, half),
            p.m_Position + glm::vec2(half, half), p.m_Position + glm::vec2(half, -half)};
        batch.AddQuad(Key(), material, texture, corners, {0.0f, 1.0f, 1.0f, 0.0f}, color);
    }
}

int ParticleSystem::DrawLayer() const {
    return GetObject().Layer();
}

} // namespace eng
