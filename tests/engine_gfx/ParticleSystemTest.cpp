/*
 * Drives particle systems by hand: a test fills a Set with field values, Make builds a system from
 * them, and Simulate advances its time in chosen steps. The tests then check particle counts, the
 * playing and alive states, how stop and play reach a child, and the colour on screen. Objects
 * live in the shared World, which TearDown resets so that nothing carries over to the next test.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Paths.h"
#include "engine/platform/Window.h"
#include "engine/resources/Resources.h"
#include "engine/templates/IgnoringFields.h"
#include "tests/support/HeadlessGl.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Sets configured fields by name, the way a template would.
class Set : public eng::IgnoringFields {
public:
    std::map<std::string, float> m_Floats;
    std::map<std::string, int> m_Ints;
    std::map<std::string, bool> m_Bools;
    std::map<std::string, glm::vec4> m_Vec4;
    void operator()(std::string_view n, bool& v) override { Take(m_Bools, n, v); }
    void operator()(std::string_view n, int& v) override { Take(m_Ints, n, v); }
    void operator()(std::string_view n, float& v) override { Take(m_Floats, n, v); }
    void operator()(std::string_view n, glm::vec4& v) override { Take(m_Vec4, n, v); }

private:
    // A name that is not in the map for its type leaves the field at its own default, so a float
    // field listed in m_Ints stays unchanged.
    template <typename M, typename V> static void Take(const M& m, std::string_view n, V& v) {
        if (auto it = m.find(std::string(n)); it != m.end()) {
            v = it->second;
        }
    }
};

class ParticleSystemTest : public ::testing::Test {
protected:
    void TearDown() override { eng::World::Get().Reset(); }
    // Fields are set before Awake, as when a template builds the object.
    eng::ParticleSystem* Make(const Set& fields, eng::Object* parent = nullptr) {
        // The component is added between BeginBuild and EndBuild so that its fields can be filled
        // in before WakeTree wakes it; m_PlayOnAwake, for one, must be known by then.
        eng::World::Get().BeginBuild();
        eng::Object* object = eng::Object::Create("Particles", parent);
        auto* system = object->AddComponent<eng::ParticleSystem>();
        Set copy = fields;
        system->Describe(copy);
        eng::World::Get().EndBuild();
        eng::World::Get().WakeTree(*object);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndFadesOutAfterTheLifetime) {
    Set f;
    f.m_Floats = {{"m_Duration", 1.0f}, {"m_EmissionRate", 20.0f}, {"m_StartLifetime", 0.5f}};
    f.m_Ints = {{"m_Burst", 5}};
    f.m_Bools = {{"m_PlayOnAwake", false}};
    auto* system = Make(f);
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 5) << "the burst comes at once";
    int emitted = 5;
    for (int frame = 0; frame < 61; ++frame) { // one more than a second's frames: sums of 1/60 fall short
        const int before = system->ParticleCount();
        system->Simulate(1.0f / 60.0f);
        // This counts net growth, so a frame in which one particle dies and one is born adds
        // nothing. After half a second deaths set in, which is why the lower bound below is 13 and
        // not 25.
        emitted += std::max(0, system->ParticleCount() - before);
    }
    EXPECT_FALSE(system->IsPlaying()) << "a system that does not loop stops after its duration";
    EXPECT_TRUE(system->IsAlive());
    // Longer than the 0.5 s lifetime, so even a particle born in the last frame is gone.
    system->Simulate(0.51f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_GE(emitted, 5 + 20 - 12) << "about rate x duration were emitted (some died meanwhile)";
}

TEST_F(ParticleSystemTest, CapLoopStopAndChildren) {
    Set f;
    f.m_Floats = {{"m_Duration", 0.5f}, {"m_EmissionRate", 1000.0f}, {"m_StartLifetime", 10.0f}};
    f.m_Ints = {{"m_MaxParticles", 30}};
    f.m_Bools = {{"m_Loop", true}};
    auto* parent = Make(f);
    auto* child = Make(f, &parent->GetObject());
    // Two seconds at 1000 per second ask for 2000 particles, and a 10 s lifetime lets none die, so
    // the count stands at the cap.
    parent->Simulate(2.0f);
    EXPECT_EQ(parent->ParticleCount(), 30) << "never more than the cap";
    EXPECT_TRUE(parent->IsPlaying()) << "a looping system keeps going";
    // The first argument carries the stop to children; the second also removes the living
    // particles.
    parent->Stop(true, false);
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_GT(parent->ParticleCount(), 0) << "a plain stop lets particles finish";
    parent->Stop(true, true);
    EXPECT_EQ(child->ParticleCount(), 0);
    parent->Play(true);
    EXPECT_TRUE(child->IsPlaying());
    parent->GetObject().SetActive(false);
    EXPECT_FALSE(child->IsAlive()) << "deactivation ends the effect";
}

TEST_F(ParticleSystemTest, ParticlesFadeTowardTheEndColourOnScreen) {
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::Renderer> renderer;
    std::string error;
    ASSERT_TRUE(OpenHeadlessGl(64, 64, window, renderer, error)) << error;

    Set f;
    f.m_Floats = {
        {"m_StartSpeed", 0.0f}, {"m_StartSize", 64.0f}, {"m_StartLifetime", 1.0f}, {"m_EmissionRate", 0.0f}};
    f.m_Ints = {{"m_Burst", 1}};
    f.m_Vec4 = {{"m_StartColor", {1, 0, 0, 1}}, {"m_EndColor", {1, 0, 0, 0}}};
    auto* system = Make(f);
    // Steps add up: ages 0, 0.5 and 0.75 of a 1 s lifetime leave alpha 1, 0.5 and 0.25, so red
    // over black becomes 255, 128 and 64.
    const struct {
        float step;
        int red;
    } frames[] = {{0.0f, 255}, {0.5f, 128}, {0.25f, 64}};
    for (const auto& frame : frames) {
        system->Simulate(frame.step);
        renderer->Render(64, 64, 0.0f);
        EXPECT_NEAR(eng::Image::ReadFramebuffer().Channel(32, 32, 0), frame.red, 3) << frame.step;
    }
    system->SetRendererEnabled(false);
    renderer->Render(64, 64, 0.0f);
    EXPECT_EQ(eng::Image::ReadFramebuffer().Channel(32, 32, 0), 0) << "renderer switched off";
    // The window and renderer are locals, destroyed before TearDown runs, so the objects go here,
    // while the GL context still exists.
    eng::World::Get().Reset();
}

} // namespace
