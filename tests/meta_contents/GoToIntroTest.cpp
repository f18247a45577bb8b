/*
 * Checks how QXContentsLogic::GoToIntro gets back to the intro from a field that is loading, from
 * a loaded field and from inside the intro. The fixture registers scene makers that write to one
 * shared log, and the tests advance frame by frame, reading that log, the input locker and the
 * manager's current scene. While a load runs, the switch waits and holds the input lock; once the
 * intro is asked for, the lock is gone. Inside the intro nothing is loaded and only the account
 * flow starts again.
 */
#include "meta/contents/QXContentsLogic.h"

#include "app/scene/IQXIntroAccountFlow.h"
#include "app/scene/args/QXSceneArgumentData_IntroNew.h"
#include "engine/core/Transform.h"
#include "tests/app_scene/SceneTestSupport.h"
#include "tests/ui_root/UIRootTest.h"
#include "ui/loading/QXUILoading.h"
#include "ui/loading/QXUITitle.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

// The intro as the contents logic sees it: a scene that restarts its account flow.
class FakeIntro : public TestFramework, public IQXIntroAccountFlow {
public:
    using TestFramework::TestFramework;
    void StartAccountFlow() override { ++m_AccountFlowStarts; }

    int m_AccountFlowStarts = 0;
};

// A real scene manager whose load process drives a recording loading screen
// with a show clip; the game's own loading screen beside it takes the loading
// kind. The UI root, the title and the input locker are the game's. The
// scenes: another one, a field of a few load steps and an intro to go back to.
class GoToIntroTest : public UIRootTest {
protected:
    // Long enough to last over several frames, so that a test can act while the clip is still
    // playing.
    static constexpr float kShowClipSeconds = 0.2f;

    // Also called in the middle of a test, so the log, the scenes and the counter of the run
    // before are emptied by hand.
    void SetUp() override {
        UIRootTest::SetUp();
        m_Log.entries.clear();
        m_Field.reset();
        m_Other.reset();
        m_Intro.reset();
        m_IntrosMade = 0;
        m_Root = QXUIRoot::Create();
        ASSERT_NE(m_Root, nullptr);
        m_Screen = QXUILoading::Create();
        ASSERT_NE(m_Screen, nullptr);
        // Set before the manager is initialized, so that the load process gets the recording
        // screen and not another one. m_Loading keeps a plain pointer to it for the checks.
        QXSceneLoadProcess::SetLoadingScreenFactory([this]() -> IQXUILoading* {
            m_Loading = eng::Object::Create("RecordingLoading")->AddComponent<RecordingLoading>();
            m_Loading->log = &m_Log;
            m_Loading->showDuration = kShowClipSeconds;
            return m_Loading;
        });
        m_Manager = eng::Object::Create("SceneFrameworkManager")->AddComponent<QXSceneFrameworkManager>();
        Module::SGT<QXSceneFrameworkManager>::Set(m_Manager);
        m_Manager->RegisterScene(Type::InField, [this] {
            m_Field = std::make_shared<TestFramework>(m_Log, FrameworkSetup{"Field", "", {}, 3, true});
            return m_Field;
        });
        m_Manager->RegisterScene(Type::Intro, [this] {
            // Counts the intros the manager has asked for. A step from 0 to 1 is how a test sees
            // that the switch has really begun.
            ++m_IntrosMade;
            m_Intro = std::make_shared<FakeIntro>(m_Log, FrameworkSetup{"Intro", "", {}, 1, true});
            return m_Intro;
        });
        m_Manager->RegisterScene(Type::Login, [this] {
            m_Other = std::make_shared<TestFramework>(m_Log, FrameworkSetup{"Other", "", {}, 1, true});
            return m_Other;
        });
        m_Manager->Initialize<QXSceneLoadProcess>(Type::Tool, nullptr);
    }
    void TearDown() override {
        // The factory captures this fixture and the singleton points at its manager, so both are
        // taken away here and do not outlast the test.
        QXSceneLoadProcess::SetLoadingScreenFactory(nullptr);
        QXUITitle::FreeInstance();
        Module::SGT<QXSceneFrameworkManager>::Clear();
        UIRootTest::TearDown();
    }

    static bool Loaded(const std::shared_ptr<TestFramework>& framework, const HookLog& log,
                       const char* name) {
        // The pointer is empty until the scene's maker has run, so it is tested first. FrameOf
        // gives -1 for a hook that has not been logged yet.
        return framework && framework->IsReady() && log.FrameOf(std::string(name) + ".OnLoadDone") != -1;
    }
    // Frames until the predicate holds, at most the bound; whether it came to hold.
    static bool FramesUntil(const std::function<bool()>& done, int bound = 400) {
        // The predicate is tried before each frame, so one that already holds costs no frame. It
        // is asked once more at the end and should therefore have no side effects. If it never
        // holds, the bound ends the wait with false instead of a hang.
        for (int i = 0; i < bound && !done(); ++i) {
            Frames();
        }
        return done();
    }
    bool FieldLoaded() const { return Loaded(m_Field, m_Log, "Field") && !m_Manager->IsLoading(); }
    // The fixture's shared pointer keeps an intro alive, and its log entries stay, after the
    // manager has moved on to another scene. That is why being the current framework is checked as
    // well.
    bool IntroLoaded() const {
        return Loaded(m_Intro, m_Log, "Intro") && !m_Manager->IsLoading() &&
               m_Manager->CurrentFramework() == m_Intro.get();
    }
    void LoadIntro() {
        ASSERT_TRUE(m_Manager->NextScene(Type::Intro, nullptr, false, LoadingShowType::IntroAnimation));
        ASSERT_TRUE(FramesUntil([this] { return IntroLoaded(); }));
        // Back to 0, so that the tests count only the intros made after this one.
        m_IntrosMade = 0;
    }
    void LoadOtherScene() {
        ASSERT_TRUE(m_Manager->NextScene(Type::Login, nullptr, false, LoadingShowType::None));
        ASSERT_TRUE(FramesUntil([this] {
            return Loaded(m_Other, m_Log, "Other") && !m_Manager->IsLoading() &&
                   m_Manager->CurrentFramework() == m_Other.get();
        }));
    }

    HookLog m_Log;
    QXUIRoot* m_Root = nullptr;
    QXSceneFrameworkManager* m_Manager = nullptr;
    QXUILoading* m_Screen = nullptr;
    // Null until the load process calls the factory.
    RecordingLoading* m_Loading = nullptr;
    std::shared_ptr<TestFramework> m_Field;
    std::shared_ptr<TestFramework> m_Other;
    std::shared_ptr<FakeIntro> m_Intro;
    int m_IntrosMade = 0;
};

TEST_F(GoToIntroTest, DuringAFieldLoadInputStaysLockedUntilItEndsThenTheIntroLoadsInItsOwnStyle) {
    struct Case {
        const char* name;
        // Given the frames since the field was asked for.
        std::function<bool(std::int64_t)> moment;
        // Set for the case in which the field must not have been created yet when GoToIntro is
        // called.
        bool inShowClip = false;
    };
    // FramesUntil asks the moment once a frame, so each case acts in the first frame where it
    // holds: by frame count, by the log entry of a load step, or by the end of the load.
    const Case cases[] = {
        // Five frame ends, then the clip: the old scene is still up, the new one not begun.
        {"while the loading screen plays its show clip", [](std::int64_t frames) { return frames == 8; },
         true},
        {"in the field's load steps", [this](std::int64_t) { return m_Log.FrameOf("Field.Step 1") != -1; }},
        {"with the field loaded", [this](std::int64_t) { return FieldLoaded(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once and will run TearDown once at the end, so
        // calling them in this order keeps the pairs matched and gives each case a fresh manager,
        // root and locker.
        TearDown();
        SetUp();
        // Any scene but the intro, left for the field.
        LoadOtherScene();
        // The title as the field screen leaves it: elsewhere and hidden.
        QXUITitle* title = QXUITitle::Create(nullptr);
        ASSERT_NE(title, nullptr);
        title->SetActive(false);
        ASSERT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::ShowAnimation));
        const std::int64_t request = eng::Time::FrameCount();
        ASSERT_TRUE(FramesUntil([&] { return c.moment(eng::Time::FrameCount() - request); }));
        // Must be read before GoToIntro: the frames run below let the field finish loading, after
        // which the answer would be true in each case.
        const bool fieldWasLoaded = FieldLoaded();
        if (c.inShowClip) {
            ASSERT_EQ(m_Log.FrameOf("Field.OnCreate"), -1) << "the clip has not played out yet";
        }

        QXContentsLogic::GoToIntro();
        int lockedFrames = 0;
        // Input has to stay locked in every frame in which the switch still waits. The bound turns
        // a switch that never comes into a failed check on m_IntrosMade.
        while (m_IntrosMade == 0 && lockedFrames < 400) {
            EXPECT_TRUE(m_Locker->IsDirectLocking());
            Frames();
            ++lockedFrames;
        }
        ASSERT_EQ(m_IntrosMade, 1);
        // With the field loaded, the intro is made within GoToIntro itself, so the loop does not
        // run and the count stays 0. In the other two cases at least one locked frame must pass.
        EXPECT_EQ(lockedFrames > 0, !fieldWasLoaded);
        EXPECT_TRUE(Loaded(m_Field, m_Log, "Field"))
            << "the intro was asked for only once the field had loaded";
        // The field's own load may have played the show animation too, so only log entries from
        // this frame on count for the intro.
        const std::int64_t introRequest = eng::Time::FrameCount();
        EXPECT_FALSE(m_Locker->IsLocking());
        EXPECT_EQ(m_Screen->LoadingType(), QXLoadingGroupType::Intro);
        // The title was created without a parent and then hidden, so this check and the next one
        // show that the switch put it back in place and turned it on.
        EXPECT_EQ(title->GetTransform().Parent(), m_Root->TitleParent());
        EXPECT_TRUE(title->GetObject().ActiveSelf());

        ASSERT_TRUE(FramesUntil([this] { return IntroLoaded(); }));
        EXPECT_EQ(m_IntrosMade, 1);
        EXPECT_EQ(m_Manager->CurrentSceneType(), Type::Intro);
        EXPECT_TRUE(std::any_of(m_Log.entries.begin(), m_Log.entries.end(),
                                [introRequest](const HookLog::Entry& e) {
                                    return e.what == "Loading.PlayShowAnimation" && e.frame >= introRequest;
                                }))
            << "the intro is asked for with the show animation";
        EXPECT_TRUE(m_Loading->shown) << "an animated switch leaves the loading screen up";
        // An intro that is loaded anew is not told to restart its flow; that call is for the intro
        // already on screen.
        EXPECT_EQ(m_Intro->m_AccountFlowStarts, 0);
    }
}

TEST_F(GoToIntroTest, InsideTheIntroTheAccountFlowStartsAgainWithoutAReload) {
    LoadIntro();
    FakeIntro* intro = m_Intro.get();
    QXContentsLogic::GoToIntro();
    EXPECT_EQ(intro->m_AccountFlowStarts, 1);
    EXPECT_FALSE(m_Locker->IsLocking());
    // Gives a switch that had been queued after all the time to show itself, as m_IntrosMade would
    // then leave 0.
    Frames(30);
    EXPECT_EQ(m_IntrosMade, 0);
    EXPECT_EQ(m_Manager->CurrentFramework(), intro);
}

TEST_F(GoToIntroTest, AQueuedSwitchThatIsStoppedLetsItsLockGo) {
    LoadIntro();
    ASSERT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::ShowAnimation));
    // Started by hand rather than through GoToIntro, to have a task id that can be stopped.
    const eng::TaskId queued = m_Manager->StartTask(QXContentsLogic::QueueNextScene(
        QXLoadingGroupType::Intro, Type::Intro, std::make_shared<QXSceneArgumentData_IntroNew>()));
    // The field is still loading after three frames, so the task is waiting and holds the lock.
    Frames(3);
    ASSERT_TRUE(m_Locker->IsDirectLocking());
    m_Manager->StopTask(queued);
    // The task never reached its normal end, so the lock must be released by the stop itself;
    // otherwise input would stay locked for good.
    EXPECT_FALSE(m_Locker->IsLocking());
    ASSERT_TRUE(FramesUntil([this] { return FieldLoaded(); }));
    EXPECT_EQ(m_IntrosMade, 0);
}

} // namespace
