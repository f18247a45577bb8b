/*
 * Steps the scene manager frame by frame and checks what it does to its frameworks, using their
 * counters and the hook log. A test registers its scenes, initializes the manager, calls NextScene
 * and steps until the load is done; only then do the frameworks get their updates. Sub-frameworks
 * such as the one from AddRoot live beside the current scene and stay through switches. The log
 * records the frame of each call, so the order of two hooks can be compared, and tests clear it to
 * look at one switch alone.
 */
#include "tests/app_scene/SceneTestSupport.h"

#include "engine/core/Frame.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

class SceneDrivingTest : public SceneTest {
protected:
    std::shared_ptr<TestFramework> AddRoot(int steps = 1) {
        auto root = std::make_shared<TestFramework>(m_Log, FrameworkSetup{"Root", "", {}, steps, true});
        // Set before the framework is added, because the manager tells sub-frameworks apart by
        // their type and refuses a second one of the same type.
        root->SetSceneType(Type::Tool);
        m_Manager->AddSubFramework(root, nullptr);
        return root;
    }
};

TEST_F(SceneDrivingTest, EveryFrameUpdatesTheLoadedFrameworksAndLateUpdatesAllOfThem) {
    auto root = AddRoot();
    Register(Type::InField, {"Field", "Home", {}, 3, true});
    InitializeWith(Type::Tool);
    ASSERT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::None));
    // The field has three load steps, so four frames end in the middle of the load.
    Steps(4, kFrame);
    auto& field = *m_Made.at(0);
    EXPECT_EQ(field.updates, 0) << "no update before the load is done";
    EXPECT_EQ(root->updates, 0);
    // Pre-update and late update do not wait for the load: four frames give four calls each.
    EXPECT_EQ(field.preUpdates, 4);
    EXPECT_EQ(field.lateUpdates, 4);
    EXPECT_EQ(root->lateUpdates, 4);

    StepUntilLoaded();
    // How many frames the load took is not fixed, so the counts are taken here and only the
    // difference over the next three frames is checked.
    const int fieldUpdates = field.updates;
    const int rootUpdates = root->updates;
    EXPECT_GT(fieldUpdates, 0);
    Steps(3, kFrame);
    EXPECT_EQ(field.updates, fieldUpdates + 3);
    EXPECT_EQ(root->updates, rootUpdates + 3);
    EXPECT_EQ(root->preUpdates, 0) << "only the current scene gets the pre-update";
}

TEST_F(SceneDrivingTest, PauseAndQuitReachTheCurrentFrameworkAndThenEverySubFramework) {
    AddRoot();
    Register(Type::InField, {"Field", "Home", {}, 0, true});
    InitializeWith(Type::Tool);
    ASSERT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::None));
    StepUntilLoaded();
    // Drops the hooks logged by the load, so that the full list can be compared below.
    m_Log.entries.clear();

    eng::Frame::ApplicationPause(true);
    eng::Frame::ApplicationPause(false);
    eng::Frame::ApplicationQuit();
    std::vector<std::string> calls;
    for (const auto& e : m_Log.entries) {
        calls.push_back(e.what);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"Field.OnAppPause true", "Root.OnAppPause true",
                                               "Field.OnAppPause false", "Root.OnAppPause false",
                                               "Field.OnAppQuit", "Root.OnAppQuit"}));
}

TEST_F(SceneDrivingTest, ASubFrameworkAddedLaterLoadsWithTheNextSwitchAndOnlyOnce) {
    Register(Type::InField, {"Field", "Home", {}, 1, true});
    Register(Type::InGame, {"Game", "Board", {}, 1, true});
    InitializeWith(Type::Tool);
    ASSERT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::None));
    StepUntilLoaded();
    // Added while no load is running. It is not loaded on the spot but waits for the next switch.
    auto root = AddRoot(2);
    auto duplicate = std::make_shared<TestFramework>(m_Log, FrameworkSetup{"Twin", "", {}, 1, true});
    duplicate->SetSceneType(Type::Tool);
    m_Manager->AddSubFramework(duplicate, nullptr);
    EXPECT_EQ(m_Manager->GetSubFrameworkCount(), 1);
    EXPECT_TRUE(m_Manager->IsExistSub(Type::Tool));
    // Only index 0 is filled, because the twin of the same type was turned away.
    EXPECT_EQ(m_Manager->GetSubFramework(1), nullptr);

    m_Log.entries.clear();
    ASSERT_TRUE(m_Manager->NextScene(Type::InGame, nullptr, false, LoadingShowType::None));
    StepUntilLoaded();
    EXPECT_EQ(m_Log.With("Root.Step"), (std::vector<std::string>{"Root.Step 0", "Root.Step 1"}));
    // The sub-framework finishes its steps before the scene begins its own, so a scene can count
    // on it being there.
    EXPECT_LT(m_Log.FrameOf("Root.Step 1"), m_Log.FrameOf("Game.Step 0"));
    EXPECT_LT(m_Log.FrameOf("Root.OnLoadDone"), m_Log.FrameOf("Game.OnLoadDone"));
    // -1 means that there is no such entry in the log.
    EXPECT_EQ(m_Log.FrameOf("Twin.OnCreate"), -1);
    EXPECT_TRUE(root->IsLoaded());

    m_Log.entries.clear();
    ASSERT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::None));
    StepUntilLoaded();
    EXPECT_TRUE(m_Log.With("Root.").empty()) << "a loaded sub-framework is not loaded again";

    m_Manager->RemoveSubFramework(Type::Tool);
    m_Manager->RemoveSubFramework(Type::Tool);
    // The second removal finds nothing, so the release does not run twice.
    EXPECT_EQ(m_Log.With("Root.OnRelease").size(), 1u);
    // A release drops the list itself. That differs from SetScene with a null array, which leaves
    // an empty list behind.
    EXPECT_FALSE(root->AdditiveSceneNames().has_value());
    EXPECT_EQ(m_Manager->GetSubFrameworkCount(), 0);
}

// Counts frames from a task it starts on the manager.
class TaskFramework : public TestFramework {
public:
    using TestFramework::TestFramework;
    void OnInitialize(const QXSceneArgumentPtr& argument) override {
        TestFramework::OnInitialize(argument);
        // The manager has to be set by now, since a framework's tasks run on it.
        StartTask(Count());
    }
    int frames = 0;

private:
    eng::Task Count() {
        // Never ends by itself and adds one per frame. It writes to a member, so the framework has
        // to outlive the task; the test holds a share of it to the end.
        for (;;) {
            ++frames;
            co_await eng::NextFrame();
        }
    }
};

TEST_F(SceneDrivingTest, TasksOfFrameworksAndTheLoadProcessOutliveTheScenesThatStartedThem) {
    auto counter = std::make_shared<TaskFramework>(m_Log, FrameworkSetup{"Counter", "Home", {}, 0, true});
    // Hands out the one instance made above, so the test can read its counter after the scene has
    // been left.
    m_Manager->RegisterScene(Type::InField, [counter] { return counter; });
    Register(Type::InGame, {"Game", "Board", {}, 2, true});
    InitializeWith(Type::Tool);
    ASSERT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::None));
    // Waits on the counter itself and gives up after 200 frames if the load is stuck.
    for (int i = 0; i < 200 && !(counter->IsReady() && !m_Manager->IsLoading()); ++i) {
        Step(kFrame);
    }
    ASSERT_TRUE(counter->IsReady());

    ASSERT_TRUE(m_Manager->NextScene(Type::InGame, nullptr, false, LoadingShowType::None));
    StepUntilLoaded();
    EXPECT_EQ(eng::Scenes::ActiveScene().name, "Board");
    EXPECT_EQ(eng::World::Get().Find("HomeRoot"), nullptr) << "the single load replaced Home";
    const int before = counter->frames;
    Steps(3, kFrame);
    EXPECT_EQ(counter->frames, before + 3) << "the task runs on the manager, not in the scene";
    // The load process and the loading screen must survive the single load too, or the switch that
    // caused it could not be finished.
    EXPECT_NE(eng::World::Get().Find("LoadProcess"), nullptr);
    EXPECT_NE(eng::World::Get().Find("UILoading"), nullptr);
}

TEST_F(SceneDrivingTest, AnAlreadyActiveMainSceneCountsWithoutReloadAndNoScenesReportZeroTwice) {
    Register(Type::InField, {"Field", "Home", {}, 0, true});
    // The same scene name under another type, so this switch finds its main scene active already.
    Register(Type::InGame, {"Same", "Home", {}, 1, true});
    Register(Type::Intro, {"Bare", "", {}, 2, true});
    InitializeWith(Type::Tool);
    ASSERT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::None));
    StepUntilLoaded();
    // The handle turns false once its object is gone. A search by name would not do, as it would
    // also find the root of a reloaded Home.
    eng::Ref<eng::Object> home = eng::World::Get().Find("HomeRoot");
    ASSERT_TRUE(home);

    ASSERT_TRUE(m_Manager->NextScene(Type::InGame, nullptr, false, LoadingShowType::None));
    StepUntilLoaded();
    EXPECT_TRUE(home) << "the active scene was not loaded again";
    // The total of 2 is one scene plus one step. The active scene counts as done without a load,
    // which gives 1, and the step makes it 2.
    EXPECT_EQ(m_Log.With("Same.OnLoadProgress"),
              (std::vector<std::string>{"Same.OnLoadProgress 2 0", "Same.OnLoadProgress 2 1",
                                        "Same.OnLoadProgress 2 2"}));

    ASSERT_TRUE(m_Manager->NextScene(Type::Intro, nullptr, false, LoadingShowType::None));
    StepUntilLoaded();
    EXPECT_TRUE(home);
    // Here the total of 2 is the two steps alone. With no scene to count, 0 is reported a second
    // time before the steps raise it.
    EXPECT_EQ(m_Log.With("Bare.OnLoadProgress"),
              (std::vector<std::string>{"Bare.OnLoadProgress 2 0", "Bare.OnLoadProgress 2 0",
                                        "Bare.OnLoadProgress 2 1", "Bare.OnLoadProgress 2 2"}));
    EXPECT_FLOAT_EQ(m_Manager->LoadingRate(), 1.0f);

    auto* process = m_Manager->LoadProcess();
    EXPECT_EQ(process->LoadStartEventCount(), 1) << "handlers given again at each switch are held once";
    EXPECT_EQ(process->LoadDoneEventCount(), 1);
    EXPECT_EQ(process->SceneLoadDoneEventCount(), 1);
}

TEST_F(SceneDrivingTest, TheLoadProcessTakesASceneListOnlyWhenIdleAndClearsOnlyWhenNotLoading) {
    // The last value keeps the framework from becoming ready by itself, so the load stays open
    // until the test calls SetReady.
    Register(Type::InField, {"Field", "Home", {}, 0, false});
    InitializeWith(Type::Tool);
    auto* process = m_Manager->LoadProcess();
    process->AddSceneList("A", {"", "B"});
    EXPECT_EQ(process->SceneList(), (std::vector<std::string>{"A", "B"}));
    EXPECT_FLOAT_EQ(process->LoadingRate(), 0.0f);
    process->Clear();
    EXPECT_TRUE(process->SceneList().empty());

    ASSERT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::None));
    // Half a second passes and the load is still running, held up only by the framework that is
    // not ready.
    Steps(30, kFrame);
    ASSERT_EQ(process->LoadState(), QXSceneFramework::QXSceneLoadState::Loading);
    process->AddSceneList("C", {});
    // The list offered during a load is ignored; taking it would have put "C" here.
    EXPECT_TRUE(process->SceneList().empty());
    process->Clear();
    EXPECT_EQ(process->LoadDoneEventCount(), 1) << "a running load keeps its handlers";

    // The one thing the load was waiting for. Three frames are then enough to finish it.
    m_Made.at(0)->SetReady(true);
    Steps(3, kFrame);
    EXPECT_FALSE(m_Manager->IsLoading());
    // The same call that did nothing during the load now resets the state and lets go of the
    // handlers.
    process->Clear();
    EXPECT_EQ(process->LoadState(), QXSceneFramework::QXSceneLoadState::None);
    EXPECT_EQ(process->LoadDoneEventCount(), 0);
}

TEST_F(SceneDrivingTest, DestroyingTheManagerReleasesEveryFramework) {
    AddRoot();
    Register(Type::InField, {"Field", "Home", {}, 0, true});
    InitializeWith(Type::Tool);
    ASSERT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::None));
    StepUntilLoaded();
    // Destroyed at once, so the releases have to be in the log before another frame runs.
    eng::World::Get().DestroyNow(m_Manager->GetObject());
    EXPECT_EQ(m_Log.With("Field.OnRelease").size(), 1u);
    EXPECT_EQ(m_Log.With("Root.OnRelease").size(), 1u);
    // Frames go on without the manager, to show that nothing it started still calls into it.
    Steps(2, kFrame);
}

} // namespace
