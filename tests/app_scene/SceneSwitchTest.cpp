/*
 * Drives scene switches frame by frame and checks in which frame and in which order the hooks of
 * the frameworks and the loading screen run. A test registers setups under scene types,
 * initializes the manager, requests a switch with NextScene and steps frames until the load is
 * over. The factories put the frameworks they make into m_Made, while hooks and loading calls
 * write to m_Log. The checks then compare frame numbers, often relative to the frame of the
 * request, or whole lists of entries.
 */
#include "tests/app_scene/SceneTestSupport.h"

#include <gtest/gtest.h>

namespace {

// At this length a clip of 0.1 s spans six frames.
constexpr double kFrame = 1.0 / 60.0;

class SceneSwitchTest : public SceneTest {
protected:
    // Loads Home as the first scene, so that the old framework of a switch exists.
    void StartAtHome(FrameworkSetup home = {"Home", "Home", {}, 1, true}) {
        // Home goes under InField and nothing is registered for Tool, so InitializeWith loads no
        // scene and the NextScene call makes the first framework.
        Register(Type::InField, std::move(home));
        InitializeWith(Type::Tool);
        ASSERT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::None));
        StepUntilLoaded();
        // Drops the entries of the first load. FrameOf returns the first match, so it would
        // otherwise find a loading call of that load instead of the one from the switch under
        // test.
        m_Log.entries.clear();
    }
};

TEST_F(SceneSwitchTest, TheSubFrameworksStepsRunBeforeTheScenesOnePerFrameBehindTheLoadingScreen) {
    // The total of 5 in the progress hooks is made up of the scenes Home and Overlay, one step of
    // Root and two steps of Game.
    Register(Type::InGame, {"Game", "Home", {"Overlay"}, 2, true});
    InitializeWith(Type::Tool);
    // Root names no scene, so it adds only its step to the load. No factory makes it, so m_Made
    // does not hold it.
    m_Manager->AddSubFramework(
        std::make_shared<TestFramework>(m_Log, FrameworkSetup{"Root", "", {}, 1, true}), nullptr);
    ASSERT_TRUE(m_Manager->NextScene(Type::InGame, nullptr, false, LoadingShowType::None));
    EXPECT_TRUE(m_Loading->shown) << "shown in the frame of the request";

    std::vector<bool> shownWhileLoading;
    // The screen is sampled before each step, so the frame of the request counts too. The bound on
    // the frame count ends the loop if the load hangs.
    while (m_Manager->IsLoading() && eng::Time::FrameCount() < 200) {
        shownWhileLoading.push_back(m_Loading->shown);
        Step(kFrame);
    }
    EXPECT_EQ(std::count(shownWhileLoading.begin(), shownWhileLoading.end(), false), 0);
    EXPECT_FALSE(m_Loading->shown);

    // The two scenes take the progress to 2, then OnSceneLoaded runs and the steps follow: Root's
    // brings 3, Game's bring 4 and 5. OnPrepareLoad appears for Root alone, and the progress hooks
    // for Game alone.
    const std::vector<std::string> expected = {
        "Root.OnCreate",           "Root.OnInitialize",
        "Game.OnCreate",           "Game.OnInitialize",
        "Root.OnPrepareLoad",      "Root.OnFillLoadList",
        "Game.OnFillLoadList",     "Game.OnLoadProgress 5 0",
        "Game.OnLoadProgress 5 1", "Game.OnLoadProgress 5 2",
        "Game.OnSceneLoaded",      "Root.Step 0",
        "Game.OnLoadProgress 5 3", "Game.Step 0",
        "Game.OnLoadProgress 5 4", "Game.Step 1",
        "Game.OnLoadProgress 5 5", "Game.OnLoadComplete",
        "Root.OnLoadDone",         "Game.OnLoadDone",
    };
    std::vector<std::string> hooks;
    for (const auto& e : m_Log.entries) {
        // With position 0, rfind can match only at the start of the text, so this leaves out the
        // entries of the loading screen.
        if (e.what.rfind("Loading.", 0) != 0) {
            hooks.push_back(e.what);
        }
    }
    EXPECT_EQ(hooks, expected);

    // The steps take one frame each, and OnLoadComplete follows one frame after the last of them.
    const auto root = m_Log.FrameOf("Root.Step 0");
    EXPECT_EQ(m_Log.FrameOf("Game.Step 0"), root + 1);
    EXPECT_EQ(m_Log.FrameOf("Game.Step 1"), root + 2);
    EXPECT_EQ(m_Log.FrameOf("Game.OnLoadComplete"), root + 3);
    EXPECT_GT(m_Log.FrameOf("Loading.DestroyIntroLoadingObject"), m_Log.FrameOf("Game.OnLoadDone"));
    // The additive scene is loaded as well, but the main scene is the active one.
    EXPECT_NE(eng::Scenes::GetSceneByName("Overlay").handle, -1);
    EXPECT_EQ(eng::Scenes::ActiveScene().name, "Home");
}

TEST_F(SceneSwitchTest, EachLoadingModeTimesTheReleaseAndLeavesTheScreenAsItShould) {
    // The flag animated says that the show clip plays before the old scene goes, hiddenAfter that
    // the screen is off once the load is over. completeAfterLastStep is the number of frames from
    // the only step to OnLoadComplete.
    struct Case {
        LoadingShowType mode;
        bool animated;
        bool hiddenAfter;
        int completeAfterLastStep;
    };
    const Case cases[] = {
        {LoadingShowType::None, false, true, 1},
        {LoadingShowType::IntroAnimation, true, false, 1},
        {LoadingShowType::ShowAnimation, true, false, 1},
        {LoadingShowType::HideAnimation, false, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Google Test has already called SetUp, so each case first ends the running fixture state
        // and then builds its own. The state of the last case is ended by the regular TearDown.
        TearDown();
        SetUp();
        // Has to be set before the loading screen is made, because the factory copies the value at
        // that moment.
        m_ShowDuration = 0.1f;
        StartAtHome();
        Register(Type::Login, {"Game", "Board", {}, 1, true});

        const auto request = eng::Time::FrameCount();
        ASSERT_TRUE(m_Manager->NextScene(Type::Login, nullptr, false, c.mode));
        EXPECT_TRUE(m_Loading->shown);
        StepUntilLoaded();

        const auto release = m_Log.FrameOf("Home.OnRelease");
        if (c.animated) {
            EXPECT_EQ(m_Log.FrameOf("Loading.PlayShowAnimation"), request + 5);
            // Five frame ends, the clip's 0.1 s, one more frame end.
            EXPECT_GE(release, request + 5 + 6 + 1);
        } else {
            EXPECT_EQ(m_Log.FrameOf("Loading.PlayShowAnimation"), -1);
            // Without the show clip nothing holds the old scene back, and it is released in the
            // frame of the request.
            EXPECT_EQ(release, request);
        }
        // Whether animated or not, the old framework's release and the new one's creation share a
        // frame.
        EXPECT_EQ(m_Log.FrameOf("Game.OnCreate"), release);
        // HideAnimation needs one frame more than the other modes, although the recording screen
        // gives its hide clip a length of zero.
        EXPECT_EQ(m_Log.FrameOf("Game.OnLoadComplete") - m_Log.FrameOf("Game.Step 0"),
                  c.completeAfterLastStep);
        EXPECT_EQ(m_Loading->shown, !c.hiddenAfter);
        EXPECT_EQ(eng::Scenes::ActiveScene().name, "Board");
    }
}

TEST_F(SceneSwitchTest, ASwitchDuringALoadStartsItsRoutineTwoFrameEndsLater) {
    StartAtHome();
    // A scene that never reports ready keeps its routine polling.
    Register(Type::Login, {"Stuck", "Board", {}, 1, false});
    ASSERT_TRUE(m_Manager->NextScene(Type::Login, nullptr, false, LoadingShowType::None));
    // Thirty frames are enough for the scene, the step and OnLoadDone. The load still counts as
    // running after that, because the framework never becomes ready.
    Steps(30, kFrame);
    ASSERT_NE(m_Log.FrameOf("Stuck.OnLoadDone"), -1);
    EXPECT_TRUE(m_Manager->IsLoading());
    EXPECT_TRUE(m_Loading->shown);

    Register(Type::Intro, {"Intro", "Home", {}, 1, true});
    const auto request = eng::Time::FrameCount();
    ASSERT_TRUE(m_Manager->NextScene(Type::Intro, nullptr, false, LoadingShowType::None));
    // The release does not wait for the running routine. Only the start of the new load is held
    // back.
    EXPECT_EQ(m_Log.FrameOf("Stuck.OnRelease"), request);
    StepUntilLoaded();

    // An idle process reports the start of a load two frames after the request;
    // behind a running routine it waits two frame ends more.
    EXPECT_EQ(m_Log.FrameOf("Intro.OnLoadProgress 2 0"), request + 4);
    // The total of 2 is one scene and one step.
    EXPECT_EQ(m_Log.With("Intro."),
              (std::vector<std::string>{"Intro.OnCreate", "Intro.OnInitialize", "Intro.OnFillLoadList",
                                        "Intro.OnLoadProgress 2 0", "Intro.OnLoadProgress 2 1",
                                        "Intro.OnSceneLoaded", "Intro.Step 0", "Intro.OnLoadProgress 2 2",
                                        "Intro.OnLoadComplete", "Intro.OnLoadDone"}));
    EXPECT_FALSE(m_Loading->shown);
    EXPECT_EQ(m_Manager->CurrentSceneType(), Type::Intro);

    // The old routine polls its released scene and never ends the new load's state.
    Steps(10, kFrame);
    EXPECT_FALSE(m_Manager->IsLoading());
}

TEST_F(SceneSwitchTest, AnAnimatedSwitchReadsAsLoadingFromItsRequestThroughTheShowClip) {
    // The clip lasts 12 frames here, a long stretch in which the new framework does not exist yet
    // but the manager must already read as loading.
    m_ShowDuration = 0.2f;
    StartAtHome();
    Register(Type::Login, {"Game", "Board", {}, 1, true});
    ASSERT_FALSE(m_Manager->IsLoading());

    ASSERT_TRUE(m_Manager->NextScene(Type::Login, nullptr, false, LoadingShowType::ShowAnimation));
    std::vector<std::int64_t> idleFrames;
    // Until the switch makes Game, m_Made.back() is Home, which is ready. The loop therefore asks
    // for Game's OnLoadDone too, or it would stop before its first step.
    for (int i = 0; i < 200 && !(m_Made.back()->IsReady() && m_Log.FrameOf("Game.OnLoadDone") != -1); ++i) {
        // Sampled before the step, so the frame of the request itself is covered.
        if (!m_Manager->IsLoading()) {
            idleFrames.push_back(eng::Time::FrameCount());
        }
        Step(kFrame);
    }
    EXPECT_NE(m_Log.FrameOf("Loading.PlayShowAnimation"), -1);
    // Google Test evaluates the streamed text only when the check fails, so front() is reached
    // only with an entry in the vector.
    EXPECT_TRUE(idleFrames.empty()) << "first idle frame " << idleFrames.front()
                                    << ", the old scene went in frame " << m_Log.FrameOf("Home.OnRelease");
    StepUntilLoaded();
}

TEST_F(SceneSwitchTest, AnOlderLoadEndingWhileANewerOneWaitsLeavesTheLoadingToTheNewer) {
    StartAtHome();
    Register(Type::Login, {"Slow", "Board", {}, 1, false});
    ASSERT_TRUE(m_Manager->NextScene(Type::Login, nullptr, false, LoadingShowType::None));
    // Slow does not set its own ready flag, so its load stays open after OnLoadDone until the test
    // sets the flag.
    for (int i = 0; i < 60 && m_Log.FrameOf("Slow.OnLoadDone") == -1; ++i) {
        Step(kFrame);
    }
    // Fetched before the next switch, which puts Intro at the back of m_Made.
    const std::shared_ptr<TestFramework> slow = m_Made.back();
    // Its routine sees the ready flag at this frame's end and ends one frame end later,
    // while the next switch still waits behind it.
    slow->SetReady(true);
    Step(kFrame);
    Register(Type::Intro, {"Intro", "Home", {}, 1, true});
    ASSERT_TRUE(m_Manager->NextScene(Type::Intro, nullptr, false, LoadingShowType::None));

    std::vector<std::int64_t> idleFrames;
    for (int i = 0; i < 200 && !(m_Made.back()->IsReady() && m_Log.FrameOf("Intro.OnLoadDone") != -1); ++i) {
        Step(kFrame);
        // Sampled after the step, so the frame in which Intro turns ready is checked as well. The
        // load must still read as running there.
        if (!m_Manager->IsLoading()) {
            idleFrames.push_back(eng::Time::FrameCount());
        }
    }
    EXPECT_TRUE(idleFrames.empty()) << "first idle frame " << idleFrames.front();
    StepUntilLoaded();
    EXPECT_EQ(m_Manager->CurrentSceneType(), Type::Intro);
}

TEST_F(SceneSwitchTest, ASwitchIsRefusedForTheCurrentTypeAnUnknownTypeAndAFactoryWithoutAFramework) {
    EXPECT_EQ(m_Manager->CurrentSceneType(), Type::None);
    StartAtHome();
    // This type is known, but its factory hands back an empty pointer, which is the third reason
    // for a refusal below.
    m_Manager->RegisterScene(Type::Login, [] { return std::shared_ptr<QXSceneBaseFramework>(); });
    // StartAtHome has already taken InField, so a second factory for it is turned down.
    EXPECT_FALSE(m_Manager->RegisterScene(Type::InField, [] { return nullptr; }));

    EXPECT_FALSE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::None));
    EXPECT_FALSE(m_Manager->NextScene(Type::InPVP, nullptr, false, LoadingShowType::None));
    EXPECT_FALSE(m_Manager->NextScene(Type::Login, nullptr, false, LoadingShowType::None));
    Steps(3, kFrame);
    // A refused switch leaves no trace, even three frames later: Home is not released, the loading
    // screen gets no call and no framework is made.
    EXPECT_TRUE(m_Log.entries.empty());
    EXPECT_EQ(m_Made.size(), 1u);

    // m_Made keeps the old framework alive through the switch, so the new one cannot land at the
    // same address and the comparison of pointers is meaningful.
    auto* before = m_Manager->CurrentFramework();
    // The last argument forces the switch to the type that is already current, which the same call
    // without it refused above.
    EXPECT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::None, true));
    StepUntilLoaded();
    EXPECT_NE(m_Manager->CurrentFramework(), before) << "force makes a fresh framework of the same class";
    EXPECT_EQ(m_Log.With("Home.OnRelease").size(), 1u);
    EXPECT_EQ(m_Manager->CurrentSceneType(), Type::InField);
}

TEST_F(SceneSwitchTest, InitializePicksTheModeByStartSceneAndMakesOneLoadProcess) {
    // The flag animated tells whether the first load is expected to play the show clip. Of the
    // four start types here, only Tool goes without it.
    struct Case {
        Type start;
        bool animated;
    };
    const Case cases[] = {
        {Type::Intro, true}, {Type::InField, true}, {Type::InGame, true}, {Type::Tool, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.start));
        TearDown();
        SetUp();
        Register(c.start, {"Start", "Home", {}, 0, true});
        const auto argument = std::make_shared<QXSceneFramework::QXSceneArgumentData>();
        m_Manager->Initialize<QXSceneLoadProcess>(c.start, argument);
        StepUntilLoaded();
        EXPECT_EQ(m_Log.FrameOf("Loading.PlayShowAnimation") != -1, c.animated);
        // Entry 0 is the framework of the start scene, and it must receive the very argument
        // object given to Initialize.
        EXPECT_EQ(m_Made.at(0)->m_Argument, argument);
    }

    // The manager is still that of the last case. A second Initialize on it keeps the load process
    // and the loading screen, hence a single Loading.Initialize for both loads.
    auto* process = m_Manager->LoadProcess();
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->GetObject().Parent(), &m_Manager->GetObject());
    Register(Type::InField, {"Field", "Board", {}, 0, true});
    m_Manager->Initialize<QXSceneLoadProcess>(Type::InField, nullptr);
    StepUntilLoaded();
    EXPECT_EQ(m_Manager->LoadProcess(), process);
    EXPECT_EQ(m_Manager->CurrentSceneType(), Type::InField);
    EXPECT_EQ(m_Log.With("Loading.Initialize").size(), 1u);
}

} // namespace
