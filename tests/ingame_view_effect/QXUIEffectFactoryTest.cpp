/*
 * Exercises the effect factory from request to reuse: it takes an effect from the pool or clones
 * its template, places it under a depth parent and gets it back when it ends. One group of tests
 * replaces the assets with a missing or unsuitable template and checks that requests fail with a
 * single log line. FireworksRunTest instead lets the render process ask for the fireworks, and
 * compares the number of clones with the peak shown at once. Pool and active list are shared by
 * all factories, so counts cover whichever factory made the effects.
 */
#include "tests/ingame_view_effect/EffectFixture.h"

#include "app/single/SGT.h"
#include "engine/io/Files.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "ingame_view/effect/kinds/QXUIEffect_BlockDestroyed.h"
#include "ingame_view/effect/kinds/QXUIEffect_SimpleDestroy.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "puzzle/save/QXIngameInfoData.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

class QXUIEffectFactoryTest : public EffectTest {
protected:
    void TearDown() override {
        // Some tests create this singleton and change it, so it is destroyed after each one to
        // keep settings such as the disabled effects out of the next.
        Module::SGT<QXGamePropertyData>::Destroy();
        EffectTest::TearDown();
    }
    // Assets with one template of the given text at the fireworks path.
    void UseFireworksTemplate(const std::string& json) {
        // The file must lie where the factory's own path points, below Resources and with the
        // .json ending, to stand in for the real template.
        const std::filesystem::path file =
            m_Dir / "Resources" / (std::string(QXUIEffectFactory::FireWorksPath) + ".json");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(eng::Files::WriteAtomic(file, json));
        // Comes after the file is written and drops cached resources, so the next request reads
        // the new template. The factory itself stays initialised.
        UseAssets(m_Dir);
    }
    void ExpectNoFireworks(const char* fault) {
        SCOPED_TRACE(fault);
        m_Log.clear();
        // Three shows and the direct request below make four failures in all, which together may
        // log just one line.
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(m_Factory.ShowFireworks({10.0f, 20.0f}));
        }
        EXPECT_EQ(m_Factory.GetEffect<QXUIEffect_SimpleDestroy>(QXUIEffectType::FireWorks), nullptr);
        EXPECT_EQ(m_Log.size(), 1u) << "one line, not one per firework";
        EXPECT_EQ(QXUIEffect::GetActiveListCount(), 0);
    }
};

TEST_F(QXUIEffectFactoryTest, AFireworkGoesUnderTheHighParentAtItsPlaceAndBackToThePoolWhenItEnds) {
    ASSERT_TRUE(m_Factory.ShowFireworks({120.0f, -40.0f}));
    ASSERT_EQ(m_High->ChildCount(), 1u);
    eng::Object& firework = m_High->Child(0)->GetObject();
    EXPECT_EQ(firework.GetTransform().Position(), glm::vec3(120.0f, -40.0f, 0.0f));
    EXPECT_EQ(QXUIEffect::GetActiveListCount(), 1);

    // Three seconds, enough for the firework to end. It must then leave the high parent as well as
    // be hidden, since the pool takes it back.
    Frames(30);
    EXPECT_FALSE(firework.ActiveSelf());
    EXPECT_EQ(m_High->ChildCount(), 0u);
    EXPECT_EQ(QXUIEffectCache::Count(QXUIEffectType::FireWorks), 1u);
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(QXUIEffectFactoryTest, TakingTwoAtOnceClonesTwoAndTwoMoreAfterThemClonesNone) {
    auto* first = m_Factory.GetEffect<QXUIEffect_SimpleDestroy>(QXUIEffectType::FireWorks);
    // The first effect is still in use, so the pool can't supply it again and a second clone is
    // needed.
    auto* second = m_Factory.GetEffect<QXUIEffect_SimpleDestroy>(QXUIEffectType::FireWorks);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    Frames(30);
    // Compared as a set, because the order in which the pool gives the two back doesn't matter.
    const std::set<QXUIEffect*> again = {
        m_Factory.GetEffect<QXUIEffect_SimpleDestroy>(QXUIEffectType::FireWorks),
        m_Factory.GetEffect<QXUIEffect_SimpleDestroy>(QXUIEffectType::FireWorks)};
    EXPECT_EQ(again, (std::set<QXUIEffect*>{first, second}));
    EXPECT_EQ(FireworkObjects(), 2u);
}

// A factory that notes the game time of every firework asked for.
class TimedFactory : public QXUIEffectFactory {
public:
    bool ShowFireworks(glm::vec2 worldPosition) override {
        // Noted before the base class acts, so a request counts even when no firework comes of it.
        m_Times.push_back(eng::Time::TimeSinceStart());
        return QXUIEffectFactory::ShowFireworks(worldPosition);
    }
    std::vector<double> m_Times;
};

// The stage-clear fireworks as the render process runs them, on the real factory.
class FireworksRunTest : public QXUIEffectFactoryTest {
protected:
    void SetUp() override {
        QXUIEffectFactoryTest::SetUp();
        m_Properties = Module::SGT<QXGamePropertyData>::Create("GamePropertyData", false);
        // Uses the same parents as m_Factory, so FireworkObjects also counts what this factory
        // makes.
        m_Timed.Initialize(nullptr, nullptr, m_Low, m_Medium, m_High, m_Host);
        m_Board.Initialize();
        m_Process.Initialize(&m_Board, nullptr, nullptr, nullptr, &m_Random, nullptr, &m_Info, nullptr,
                             nullptr, &m_Timed, false);
        eng::Random::InitState(7);
    }
    void TearDown() override {
        // The process holds a pointer to the timed factory, so it is released first, and both go
        // before the base tears down the properties, the pool and the world.
        m_Process.Release();
        m_Timed.Release();
        QXUIEffectFactoryTest::TearDown();
    }

    // What one run is judged by; last stays 0 when no firework was asked for.
    struct Run {
        int peak = 0;      // most fireworks shown at once
        double last = 0.0; // seconds from the start of the run to the last firework asked for
    };

    // The fireworks step of one clear, and long enough after it for every firework to end.
    Run PlayFireworks(float totalSeconds, float rate) {
        m_Properties->m_GameResultFireworksTotalDuration = totalSeconds;
        m_Properties->m_GameResultFireworksShowRate = rate;
        // Times of an earlier run would otherwise count towards this one.
        m_Timed.m_Times.clear();
        const double start = eng::Time::TimeSinceStart();
        m_Process.PushRenderData(m_Process.GetRenderData(QXIngameRenderProcessorType::ShowFireWorks));
        Run run;
        // 80 frames of 0.125 s make 10 s, so a 3-second show leaves about 7 s for the last
        // fireworks to end.
        for (int frame = 0; frame < 80; ++frame) {
            eng::Frame::Step(kRunFrame);
            m_Process.Update();
            // Sampled in every frame after the update, so fireworks just asked for are included.
            run.peak = std::max(run.peak, QXUIEffect::GetActiveListCount());
        }
        for (const double at : m_Timed.m_Times) {
            run.last = std::max(run.last, at - start);
        }
        return run;
    }

    // Exact in binary, so the clock adds up to the total without rounding.
    static constexpr double kRunFrame = 0.125;

    QXGamePropertyData* m_Properties = nullptr;
    TimedFactory m_Timed;
    QX3MBoard m_Board;
    QXRandom m_Random;
    QXIngameInfoData m_Info;
    QXIngameRenderProcess m_Process;
};

TEST_F(FireworksRunTest, ASecondClearClonesOnlyBeyondTheFirstClearsPeakAndNoneGoesOffAfterTheTotal) {
    const Run first = PlayFireworks(3.0f, 0.5f);
    ASSERT_GT(first.peak, 1);
    // By now every firework is back in the pool, so the sum is the number of clones made. Equality
    // with the peak means that ended fireworks were reused during the run.
    EXPECT_EQ(FireworkObjects(), static_cast<std::size_t>(first.peak))
        << "one clone per firework shown at once";
    // The step begins in the frame after the push; its first frame may ask for one.
    EXPECT_LE(first.last, 3.0 + kRunFrame) << "no firework after the total duration";
    EXPECT_EQ(QXUIEffect::GetActiveListCount(), 0) << "every one of them ended";

    // The higher rate has to push the peak above the first, or the test couldn't show that just
    // the difference is cloned.
    const Run second = PlayFireworks(3.0f, 0.9f);
    ASSERT_GT(second.peak, first.peak);
    EXPECT_EQ(FireworkObjects(), static_cast<std::size_t>(second.peak))
        << "clones only beyond the first peak";
    EXPECT_LE(second.last, 3.0 + kRunFrame);

    const Run third = PlayFireworks(3.0f, 0.2f);
    EXPECT_LT(third.peak, second.peak);
    EXPECT_EQ(FireworkObjects(), static_cast<std::size_t>(second.peak)) << "a smaller clear clones none";
}

TEST_F(QXUIEffectFactoryTest, AMissingFireworksTemplateShowsNoneAndSaysSoOnce) {
    // The temporary directory holds no template at this point, so loading the fireworks fails.
    UseAssets(m_Dir);
    ExpectNoFireworks("no template");
}

TEST_F(QXUIEffectFactoryTest, AFireworksTemplateWithoutAnEffectShowsNoneAndLeavesNoClone) {
    UseFireworksTemplate(R"({"name": "FireWorks", "components": [{"type": "tk::Widget"}]})");
    ExpectNoFireworks("no effect on the template");
    // A frame passes before the search, so that a rejected clone whose removal waits for the
    // frame's end is gone too.
    Frames();
    EXPECT_EQ(eng::Object::Find("FireWorks(Clone)"), nullptr);
}

TEST_F(QXUIEffectFactoryTest, AnEffectOfAnotherClassIsRefusedAndStaysPooled) {
    UseFireworksTemplate(R"({"name": "FireWorks", "components": [{"type": "QXUIEffect_BlockDestroyed"}]})");
    // The template does carry an effect, but of a class other than the one asked for, so the
    // request is refused only after the clone has been made.
    ExpectNoFireworks("not fireworks");
    EXPECT_EQ(QXUIEffectCache::Count(QXUIEffectType::FireWorks), 1u) << "made once, then reused and refused";
    // Asked for by its real class, the same type is given out, so the refusals did not spoil it.
    EXPECT_NE(m_Factory.GetEffect<QXUIEffect_BlockDestroyed>(QXUIEffectType::FireWorks), nullptr);
}

TEST_F(QXUIEffectFactoryTest, AnUnknownTypeGivesNoneWithOneLine) {
    // Neither value has a template path registered. Each is asked for twice to show that the
    // second failure stays silent.
    for (const QXUIEffectType type : {QXUIEffectType::MaxCount, static_cast<QXUIEffectType>(7)}) {
        m_Log.clear();
        EXPECT_EQ(m_Factory.GetEffect<QXUIEffect>(type), nullptr);
        EXPECT_EQ(m_Factory.GetEffect<QXUIEffect>(type), nullptr);
        EXPECT_EQ(m_Log.size(), 1u);
    }
    m_Factory.Release();
    m_Log.clear();
    EXPECT_FALSE(m_Factory.ShowFireworks({0.0f, 0.0f})) << "after Release the table is gone";
    EXPECT_EQ(m_Log.size(), 1u);
}

TEST_F(QXUIEffectFactoryTest, ASecondInitializeKeepsEachTypeRegisteredOnce) {
    m_Factory.Initialize(nullptr, nullptr, m_Low, m_Medium, m_High, m_Host);
    // A type that is already registered refuses a new path, and the firework shown next proves
    // that the old one still applies.
    EXPECT_FALSE(
        m_Factory.RegisterEffectPath(QXUIEffectType::FireWorks, "Prefab/UI/Ingame/Effect/BlockDestroy"));
    EXPECT_TRUE(m_Factory.ShowFireworks({0.0f, 0.0f}));
    EXPECT_TRUE(m_Log.empty());
    auto* destroyed = m_Factory.GetEffect<QXUIEffect_BlockDestroyed>(QXUIEffectType::BlockDestroyed);
    ASSERT_NE(destroyed, nullptr);
    EXPECT_EQ(destroyed->GetTransform().Parent(), m_Medium) << "its template asks for medium depth";
}

TEST_F(QXUIEffectFactoryTest, DisabledEffectsAnswerTrueAndShowNothing) {
    Module::SGT<QXGamePropertyData>::Create("GamePropertyData", false)->m_DebugDisableEffect = true;
    // True here means that nothing went wrong, not that a firework is visible, so callers can't
    // use the result to tell whether one was shown.
    EXPECT_TRUE(m_Factory.ShowFireworks({0.0f, 0.0f}));
    EXPECT_EQ(QXUIEffect::GetActiveListCount(), 0);
}

TEST_F(QXUIEffectFactoryTest, ReleaseStopsTheTasksOfItsHost) {
    int steps = 0;
    // The lambda is kept in a variable because a coroutine lambda reads its captures from the
    // lambda object each time it resumes; a temporary would be gone by then.
    auto loop = [&steps]() -> eng::Task {
        for (;;) {
            ++steps;
            co_await eng::NextFrame();
        }
    };
    ASSERT_NE(m_Host->StartTask(loop()), 0u);
    m_Factory.Release();
    // Read after Release, so any later step can only come from a task that is still running.
    const int before = steps;
    Frames(3);
    EXPECT_EQ(steps, before);
}

} // namespace
