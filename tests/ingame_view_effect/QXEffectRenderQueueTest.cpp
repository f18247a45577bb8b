/*
 * Checks how particle systems and sprites inside an effect are sorted among the widgets of a
 * panel, and when a finished effect switches itself off. The sorting tests attach an effect under
 * the high marker, run a frame and read the renderer's key, whose sorting order comes from the
 * panel's rank and whose depth comes from the widget. The last test needs no widget and follows
 * only the count of time.
 */
#include "tests/ingame_view_effect/EffectFixture.h"

#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "ingame_view/effect/QXEffectAutoDeactive.h"
#include "ingame_view/effect/QXEffectRenderQueue.h"

#include <gtest/gtest.h>

namespace {

using QXEffectRenderQueueTest = EffectTest;

TEST_F(QXEffectRenderQueueTest, RenderersDrawBeforeBesideOrBehindTheirWidgetInItsPanel) {
    // A second panel at depth 10, under the effects panel at 15, gives the ranks something to be
    // compared with.
    eng::Object* below = eng::Object::Create("Below", m_Hud);
    below->AddComponent<tk::Panel>()->SetDepth(10);
    // The expected depth is the widget's 3000 plus the queue offset of 2, then one less for BACK
    // and one more for FRONT: 3001, 3003 and 3002.
    const struct {
        int type;
        int depth;
    } cases[] = {{1, 3001}, {0, 3003}, {2, 3002}}; // BACK, FRONT, SAME under a widget of depth 3000
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        eng::Object* effect = Build(R"({"name": "Effect", "components": [{"type": "QXEffectRenderQueue",
            "m_type": )" + std::to_string(c.type) +
                                    R"(, "m_QueueOffset": 2}],
            "children": [{"name": "Sparks", "components": [{"type": "eng::ParticleSystem"}, {"type": "eng::SpriteRenderer"}]}]})");
        effect->GetTransform().SetParent(m_High);
        // The keys are read only after a frame, which lets the component find its widget and
        // update the renderers.
        Frames();
        const tk::Panel& panel = *m_High->GetObject().GetComponent<tk::Widget>()->GetPanel();
        const auto* particles =
            effect->GetTransform().Find("Sparks")->GetObject().GetComponent<eng::ParticleSystem>();
        EXPECT_EQ(particles->Key().m_Depth, c.depth);
        EXPECT_EQ(particles->Key().m_SortingOrder, panel.Rank());
        EXPECT_GT(particles->Key().m_SortingOrder, below->GetComponent<tk::Panel>()->Rank());
        const auto* sprite =
            effect->GetTransform().Find("Sparks")->GetObject().GetComponent<eng::SpriteRenderer>();
        EXPECT_EQ(sprite->Key().m_Depth, c.depth);
        // Removed at once, so the next case starts with no effect under the marker.
        eng::DestroyNow(effect);
    }
}

TEST_F(QXEffectRenderQueueTest, ParticlesStayHiddenUntilTheirWidgetIsDrawn) {
    tk::Widget* target = m_High->GetObject().GetComponent<tk::Widget>();
    // Disabled before the effect exists, so there is no earlier frame in which the particles could
    // have been shown.
    target->SetEnabled(false);
    eng::Object* effect = Build(R"({"name": "Effect", "components": [{"type": "QXEffectRenderQueue"}],
        "children": [{"name": "Sparks", "components": [{"type": "eng::ParticleSystem"}]}]})");
    effect->GetTransform().SetParent(m_High);
    const auto* particles =
        effect->GetTransform().Find("Sparks")->GetObject().GetComponent<eng::ParticleSystem>();
    Frames(2);
    EXPECT_FALSE(particles->RendererEnabled());
    target->SetEnabled(true);
    Frames();
    EXPECT_TRUE(particles->RendererEnabled());
    EXPECT_EQ(particles->Key().m_Depth, 3001);
}

TEST_F(QXEffectRenderQueueTest, APanelAddedBelowMovesTheRenderersWithTheirWidget) {
    eng::Object* effect = Build(R"({"name": "Effect", "components": [{"type": "QXEffectRenderQueue"}],
        "children": [{"name": "Sparks", "components": [{"type": "eng::ParticleSystem"}]}]})");
    effect->GetTransform().SetParent(m_High);
    Frames();
    const auto* particles =
        effect->GetTransform().Find("Sparks")->GetObject().GetComponent<eng::ParticleSystem>();
    const int before = particles->Key().m_SortingOrder;
    // Depth 1 is below the effects panel's 15, so this panel takes a lower rank and pushes the
    // other up by one. The renderers must follow, or they would sort with the wrong panel.
    eng::Object::Create("Lower")->AddComponent<tk::Panel>()->SetDepth(1);
    Frames();
    EXPECT_EQ(particles->Key().m_SortingOrder, before + 1) << "the same depth, the new rank";
}

TEST_F(QXEffectRenderQueueTest, AutoDeactiveSwitchesOffOnceTheLongestParticlesPlayedOut) {
    eng::Object* object = Build(R"({"name": "Burst", "components": [{"type": "QXEffectAutoDeactive"}],
        "children": [
          {"name": "A", "components": [{"type": "eng::ParticleSystem", "m_Duration": 1, "m_StartLifetime": 0.5}]},
          {"name": "B", "components": [{"type": "eng::ParticleSystem", "m_Duration": 2, "m_StartLifetime": 0.4}]}]})");
    Frames(); // prepares
    // Duration and lifetime are added for each system and the largest sum wins: A gives 1.5 and B
    // gives 2.4. Combining the longest duration with the longest lifetime would wrongly give 2.5.
    EXPECT_FLOAT_EQ(object->GetComponent<QXEffectAutoDeactive>()->GetLifetime(), 2.4f);
    // The preparing frame isn't counted, so these frames make 2.3 s. The checks stand on either
    // side of 2.4, because summed steps of 0.1 may land slightly off it.
    Frames(23);
    EXPECT_TRUE(object->ActiveSelf()) << "2.3 s counted";
    Frames(2);
    EXPECT_FALSE(object->ActiveSelf()) << "2.5 s counted";

    object->SetActive(true); // counts afresh from its enabling
    // Had the count carried on from 2.5 s, the object would be gone long before these frames are
    // over.
    Frames(23);
    EXPECT_TRUE(object->ActiveSelf());
    Frames(2);
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
