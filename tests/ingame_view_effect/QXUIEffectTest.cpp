/*
 * Follows an effect through its life: shown and entered in the active list, hidden and moved to
 * the pool of its type, then taken out for another use. Counting() does the showing half, and the
 * tests then let frames pass or hide the effect by hand and read QXUIEffect's active list and
 * QXUIEffectCache. Both of these are reached through static calls, so the counts expected here
 * hold only if a test starts with them empty. The last test leaves the pool aside and checks the
 * sorting order.
 */
#include "tests/ingame_view_effect/EffectFixture.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame_view/effect/kinds/QXUIEffect_SimpleDestroy.h"

#include <gtest/gtest.h>

namespace {

// A kind that ends after a second and counts its updates.
class CountingEffect : public QXUIEffect {
public:
    int m_Updates = 0;
    int m_Activations = 0;
    int m_Deactivations = 0;

protected:
    void OnUpdateEffect() override {
        // Counted before the check for the end, so the update that reaches one second is included
        // in the total.
        ++m_Updates;
        HideWhenElapsed(1.0f);
    }
    void OnActivate() override { ++m_Activations; }
    void OnDeactivate() override { ++m_Deactivations; }
};

class QXUIEffectTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        // The JSON in Counting() names the component by this string, so the type has to be
        // registered before the first effect is built.
        eng::ComponentRegistry::Register<CountingEffect>("CountingEffect");
    }
    // Returns an effect that is already on show under m_High. The type is set before SetActive,
    // because hiding the effect later queues it under that type.
    CountingEffect* Counting(float hideDelay) {
        eng::Object* object = Build(R"({"name": "Effect", "components": [{"type": "CountingEffect",
            "m_HideDelayTime": )" + std::to_string(hideDelay) +
                                    "}]}");
        auto* effect = object->GetComponent<CountingEffect>();
        effect->Initialize(QXUIEffectType::FireWorks);
        effect->SetParent(m_High);
        effect->SetActive(true);
        return effect;
    }
};

// With a delay of 0.5 the kind's own updates stop after about 10 frames, at one second, while the
// object stays visible until about frame 15. With no delay both end together.
TEST_F(QXUIEffectTest, AHideDelayKeepsTheEffectShownLongerWithoutItsKindsUpdate) {
    const struct {
        float hideDelay;
        int framesShown; // frames of 0.1 s after it was shown
        int updates;
    } cases[] = {{0.0f, 10, 10}, {0.5f, 15, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hideDelay);
        CountingEffect* effect = Counting(c.hideDelay);
        int frames = 0;
        // The limit of 100 frames keeps an effect that fails to hide from hanging the run; the
        // upper bound below then reports it.
        while (effect->GetObject().ActiveSelf() && frames < 100) {
            Frames();
            ++frames;
        }
        // Float steps of 0.1 may reach a second one frame late; never early.
        EXPECT_GE(frames, c.framesShown);
        EXPECT_LE(frames, c.framesShown + 1);
        EXPECT_GE(effect->m_Updates, c.updates);
        EXPECT_LE(effect->m_Updates, c.updates + 1);
        EXPECT_EQ(effect->m_Deactivations, 1);
        EXPECT_EQ(QXUIEffect::GetActiveListCount(), 0);
        EXPECT_EQ(effect->GetTransform().Parent(), &m_Cache->GetTransform()) << "back under the pool parent";
        // This also empties the queue for the next row. An effect left in it would be the older
        // one and would come out in place of the second row's.
        EXPECT_EQ(QXUIEffectCache::Dequeue(QXUIEffectType::FireWorks), effect);
    }
}

TEST_F(QXUIEffectTest, DeactivatingTheActiveListPoolsLiveEffectsAndDropsDestroyedOnes) {
    QXUIEffect::ReleaseActiveListAll();
    QXUIEffect::DeactiveActiveListAll(); // no effect was ever shown: nothing to do
    EXPECT_EQ(QXUIEffect::GetActiveListCount(), 0);

    CountingEffect* first = Counting(0.0f);
    CountingEffect* gone = Counting(0.0f);
    CountingEffect* second = Counting(0.0f);
    ASSERT_EQ(QXUIEffect::GetActiveListCount(), 3);
    // Destroyed while still listed and without being hidden first. It was built between the two
    // others, so the walk over the list has to get past it to reach second.
    eng::DestroyNow(&gone->GetObject());

    QXUIEffect::DeactiveActiveListAll();
    EXPECT_EQ(QXUIEffect::GetActiveListCount(), 0);
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    EXPECT_FALSE(second->GetObject().ActiveSelf());
    EXPECT_EQ(QXUIEffectCache::Count(QXUIEffectType::FireWorks), 2u);
    EXPECT_EQ(QXUIEffectCache::Dequeue(QXUIEffectType::FireWorks), first) << "the oldest first";
}

TEST_F(QXUIEffectTest, AnEffectHiddenTwiceIsPooledOnceSoTwoTakesNeverShareIt) {
    CountingEffect* effect = Counting(0.0f);
    effect->SetActive(false);
    effect->SetActive(false);
    // The hook runs for both calls, although the effect was already hidden at the second. Keeping
    // duplicates out of the pool therefore can't rest on the hook running once.
    EXPECT_EQ(effect->m_Deactivations, 2);
    EXPECT_EQ(QXUIEffectCache::Count(QXUIEffectType::FireWorks), 1u);
    EXPECT_EQ(QXUIEffectCache::Dequeue(QXUIEffectType::FireWorks), effect);
    EXPECT_EQ(QXUIEffectCache::Dequeue(QXUIEffectType::FireWorks), nullptr);

    effect->SetActive(true);
    effect->SetActive(true);
    EXPECT_EQ(QXUIEffect::GetActiveListCount(), 1) << "shown twice, listed once";
}

TEST_F(QXUIEffectTest, ThePoolRefusesWhatItCannotHold) {
    CountingEffect* effect = Counting(0.0f);
    EXPECT_FALSE(QXUIEffectCache::Enqueue(QXUIEffectType::FireWorks, nullptr));
    // MaxCount names no queue, so a take from it gives null, the same answer as an empty queue.
    EXPECT_EQ(QXUIEffectCache::Dequeue(QXUIEffectType::MaxCount), nullptr);

    // An effect of no type is parked under the pool parent but not queued.
    EXPECT_FALSE(QXUIEffectCache::Enqueue(QXUIEffectType::MaxCount, effect));
    EXPECT_EQ(effect->GetTransform().Parent(), &m_Cache->GetTransform());
    EXPECT_EQ(QXUIEffectCache::Count(QXUIEffectType::MaxCount), 0u);

    QXUIEffectCache::Release();
    EXPECT_FALSE(QXUIEffectCache::Enqueue(QXUIEffectType::FireWorks, effect)) << "before Initialize";
    EXPECT_EQ(QXUIEffectCache::Dequeue(QXUIEffectType::FireWorks), nullptr);
    // Gives the static cache its pool parent again, so the test doesn't end with the cache
    // released.
    QXUIEffectCache::Initialize(&m_Cache->GetTransform());
}

TEST_F(QXUIEffectTest, AnEffectDestroyedWhilePooledIsNeverHandedOut) {
    CountingEffect* gone = Counting(0.0f);
    CountingEffect* kept = Counting(0.0f);
    gone->SetActive(false);
    kept->SetActive(false);
    // The destroyed effect is the older entry and next in line. Dequeue has to discard it and go
    // on to kept, where stopping at the dead entry would return nothing.
    eng::DestroyNow(&gone->GetObject());
    EXPECT_EQ(QXUIEffectCache::Dequeue(QXUIEffectType::FireWorks), kept);
    EXPECT_EQ(QXUIEffectCache::Dequeue(QXUIEffectType::FireWorks), nullptr);
}

TEST_F(QXUIEffectTest, TheSortingOrderReachesTheEffectsOwnPanel) {
    eng::Object* object = Build(R"({"name": "Effect", "components": [
        {"type": "QXUIEffect_SimpleDestroy", "m_ModifySortingOrderFactor": 4}, {"type": "tk::Panel"}]})");
    auto* effect = object->GetComponent<QXUIEffect_SimpleDestroy>();
    effect->Initialize(QXUIEffectType::FireWorks);
    // The order passed in is added to the factor from the JSON: -1 + 4 = 3. The panel receives
    // that sum and has its own sorting order switched on.
    effect->UpdateSortingOrder(-1);
    EXPECT_EQ(effect->GetSortingOrder(), 3);
    const tk::Panel* panel = object->GetComponent<tk::Panel>();
    EXPECT_TRUE(panel->UseSortingOrder());
    EXPECT_EQ(panel->SortingOrder(), 3);
}

} // namespace
