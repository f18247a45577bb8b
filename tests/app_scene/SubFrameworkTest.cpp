// A sub-framework reaches the manager that holds it, from its first hook on.
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

namespace {

class SubFrameworkTest : public SceneTest {};

// Counts once when it first runs and once after each wait, and never ends by itself.
eng::Task CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await eng::NextFrame();
    }
}

TEST_F(SubFrameworkTest, AnAddedSubFrameworkRunsItsTasksAndSwitchesOnTheManager) {
    Register(Type::Intro, {"Intro", "Home", {}, 0, true});
    auto sub = std::make_shared<TestFramework>(m_Log, FrameworkSetup{"Root", "", {}, 0, true});
    sub->SetSceneType(Type::None);
    // Added before Initialize here, while the switch test adds its sub-framework afterwards.
    m_Manager->AddSubFramework(sub, nullptr);
    InitializeWith(Type::None);

    int frames = 0;
    EXPECT_NE(sub->StartTask(CountFrames(frames)), 0u);
    Steps(3, 1.0 / 60.0);
    EXPECT_GT(frames, 0);
    // The request goes through the sub-framework, yet it is the manager's current type that
    // changes.
    EXPECT_TRUE(sub->NextScene(Type::Intro, nullptr, false, LoadingShowType::None));
    StepUntilLoaded();
    EXPECT_EQ(m_Manager->CurrentSceneType(), Type::Intro);
}

} // namespace
