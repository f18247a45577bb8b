/*
 * Runs tutorials on a presented stage and checks when they start, when a step is shown or
 * completed, and what is recorded for the player. The tutorials are built in memory and registered
 * for the duration of one test. A start condition is first noted with the player's data, an update
 * of the tutorial then picks the matching one, and its step must be begun before input can
 * complete it. Some tests let the stage process do this frame by frame, while others make the same
 * calls by hand to look at a single stage of that path.
 */
#include "app/input/QXInputLocker.h"
#include "app/time/QXTime.h"
#include "meta/user/QXPlayerTutorial.h"
#include "screens/tutorial/QXTutorialUtils.h"
#include "screens/tutorial/data/QXTutorialCategory.h"
#include "screens/tutorial/data/QXTutorialStartConditionData.h"
#include "tests/puzzle_command/PresentedStageFixture.h"

namespace {

using QXUserDataDefines::QuestState;
using Complete = QXTutorialSequenceCompleteType;
using Ignore = QXTutorialUserInputIgnoreType;

// Tutorial 2 starts on this stage (map 3003): its first step forbids turning
// tiles and waits for a swipe, its second waits for a tap on the guide.
// Tutorial 3 only explains and never waits for a condition.
class StageTutorialTest : public PresentedStageTest {
public:
    void SetUp() override {
        PresentedStageTest::SetUp();
        QXTutorialData& stage = Add(2, QXTutorialStartConditionType::IngameStageStart, 3003);
        AddStep(stage, Complete::SwipeBlock, Ignore::CantRotate);
        AddStep(stage, Complete::ClickOperator, Ignore::None);
        AddStep(Add(3, QXTutorialStartConditionType::OnlyExplain, 0), Complete::ClickOperator, Ignore::None);
        Module::SGT<QXTutorialCategory>::Set(&m_Tutorials);
        // Progress is kept in shared user data, so without this reset a tutorial finished in an
        // earlier test would not start again.
        Module::SGT<QXUserDataManager>::Instance()->ResetData();
    }
    void TearDown() override {
        // The registered table is a member of this fixture, so the entry is cleared before the
        // table is destroyed.
        Module::SGT<QXTutorialCategory>::Clear();
        PresentedStageTest::TearDown();
    }
    // The in-game system drives the tutorial after the process.
    void AfterProcess() override {
        m_Tutorial.Update();
        PresentedStageTest::AfterProcess();
    }

    QXTutorialData& Add(uint32_t uid, QXTutorialStartConditionType type, uint32_t stage) {
        // The list holds pointers, so the returned reference stays valid when further tutorials
        // make the list grow. AddStep relies on the same for its steps.
        auto& tutorial = *m_Tutorials.Datas.emplace_back(std::make_unique<QXTutorialData>());
        tutorial.UID = uid;
        tutorial.StartConditionData = std::make_unique<QXTutorialStartConditionData>();
        tutorial.StartConditionData->TutorialStartConditionType = type;
        tutorial.StartConditionData->Value1 = stage;
        return tutorial;
    }
    static QXTutorialSequenceData& AddStep(QXTutorialData& tutorial, Complete complete, Ignore ignore) {
        auto& step = *tutorial.SequenceDataList.emplace_back(std::make_unique<QXTutorialSequenceData>());
        step.CompleteType = complete;
        step.UserInputIgnoreType = ignore;
        return step;
    }
    static QXPlayerTutorial& Player() {
        // Looked up on each call instead of being kept, so that no test holds on to an old object
        // across ResetData.
        return *Module::SGT<QXUserDataManager>::Instance()->Get<QXPlayerTutorial>();
    }
    void FramesUntilIdle() {
        // An InputIdle processor that is already done is still current until the next frame, for
        // example right after a swipe, so the type alone is not enough to stop. The limit of 20
        // frames keeps a stage that never becomes idle from hanging the test.
        for (int i = 0; i < 20 && (m_Process->GetCurrentType() != Type::InputIdle ||
                                   m_Process->GetCurrentProcessor()->IsDone());
             ++i) {
            Frame();
        }
        ASSERT_EQ(m_Process->GetCurrentType(), Type::InputIdle);
    }

    QXTutorialCategory m_Tutorials{"Tutorial"};
};

TEST_F(StageTutorialTest, AStageStartTutorialShowsItsStepOnceInputIsAwaitedAndASwipeCompletesIt) {
    m_Process->StartGame();
    Frame();
    EXPECT_EQ(m_Tutorial.CurrentData(), nullptr)
        << "the condition is met only at the end of the start sequence";

    FramesUntilIdle();
    ASSERT_NE(m_Tutorial.CurrentData(), nullptr);
    EXPECT_EQ(m_Tutorial.CurrentData()->UID, 2u);
    EXPECT_TRUE(m_Tutorial.IsRunning());
    EXPECT_TRUE(m_Tutorial.IsCurrentSequenceShown());
    EXPECT_TRUE(m_Tutorial.IsCantRotate());

    // Tries to turn a tile while the first step is shown; the rotation must stay as it is.
    m_Input.RotateBlock(2);
    EXPECT_EQ(Tile(2).m_Rotation, QXBlockRotateType::CW_90) << "the step forbids turning tiles";

    // The swipe completes step 0 at once and moves on to index 1, but that step stays hidden until
    // the stage waits for input again.
    SwipeToBoard(1, 1);
    EXPECT_EQ(m_Tutorial.CurrentIndex(), 1);
    EXPECT_FALSE(m_Tutorial.IsCurrentSequenceShown());
    FramesUntilIdle();
    EXPECT_TRUE(m_Tutorial.IsCurrentSequenceShown());
    EXPECT_EQ(m_Tutorial.GetCurrentCompleteType(), Complete::ClickOperator);
}

TEST_F(StageTutorialTest, AStepNotYetShownRunsButCannotBeCompleted) {
    // Notes the condition directly, without running the stage, so nothing shows the step before
    // BeginCurrentSequence is called below.
    Player().CheckStartCondition(QXTutorialStartConditionType::IngameStageStart, 3003, 0, 0, 0);
    m_Tutorial.Update();

    EXPECT_TRUE(m_Tutorial.IsRunning());
    EXPECT_FALSE(m_Tutorial.IsCurrentSequenceShown());
    EXPECT_FALSE(QXTutorialUtils::TryCompleteSequence(Complete::SwipeBlock, 0, 0));
    EXPECT_EQ(m_Tutorial.CurrentIndex(), 0);
    EXPECT_TRUE(m_Tutorial.BeginCurrentSequence());
    EXPECT_FALSE(m_Tutorial.BeginCurrentSequence()) << "already shown";
    // A shown step is completed only by its own type of input: a turn does not count for a step
    // that waits for a swipe.
    EXPECT_FALSE(QXTutorialUtils::TryCompleteSequence(Complete::RotateBlock, 0, 0));
    EXPECT_TRUE(QXTutorialUtils::TryCompleteSequence(Complete::SwipeBlock, 0, 0));
}

TEST_F(StageTutorialTest, NoTutorialStartsWhileADirectLockIsHeld) {
    auto* locker = eng::Object::Create("InputLocker")->AddComponent<QXInputLocker>();
    Module::SGT<QXInputLocker>::Set(locker);
    // The condition is noted before the lock is taken and must survive it: the update under the
    // lock starts nothing, and the first one after the unlock starts the tutorial.
    Player().CheckStartCondition(QXTutorialStartConditionType::IngameStageStart, 3003, 0, 0, 0);
    locker->DirectLock("FadeInEndCoroutine");

    m_Tutorial.Update();
    EXPECT_EQ(m_Tutorial.CurrentData(), nullptr);

    locker->DirectUnLock("FadeInEndCoroutine");
    m_Tutorial.Update();
    EXPECT_NE(m_Tutorial.CurrentData(), nullptr);
    Module::SGT<QXInputLocker>::Clear();
}

TEST_F(StageTutorialTest, ATutorialThatReportsNothingWaitsForItsConditionAgainAfterItsLastStep) {
    Player().CheckStartCondition(QXTutorialStartConditionType::IngameStageStart, 3003, 0, 0, 0);
    m_Tutorial.Update();
    m_Tutorial.BeginCurrentSequence();
    ASSERT_TRUE(m_Tutorial.TryNextSequence(Complete::SwipeBlock));
    m_Tutorial.BeginCurrentSequence();

    // False means that there is no further step, not that the call did nothing: the tutorial is
    // closed by it, as the next checks show.
    EXPECT_FALSE(m_Tutorial.TryNextSequence(Complete::ClickOperator)) << "there is no step after the last";

    EXPECT_EQ(m_Tutorial.CurrentData(), nullptr);
    EXPECT_EQ(m_Tutorial.CurrentIndex(), -1);
    // This tutorial has no send type set, so its quest stays in progress and the start condition
    // is still held, which allows it to start again.
    EXPECT_EQ(Player().GetItem(2)->m_QuestState, QuestState::Ing);
    EXPECT_TRUE(Player().HasStartCondition(QXTutorialStartConditionType::IngameStageStart, 3003, 0, 0, 0));
}

TEST_F(StageTutorialTest, AReportedTutorialIsCompleteWhenClearedAndNeverStartsAgain) {
    struct Case {
        const char* name;
        QXTutorialCompleteSendType sendType;
    };
    for (const Case& c : {Case{"cleared at its end", QXTutorialCompleteSendType::Complete},
                          Case{"cleared at its start", QXTutorialCompleteSendType::Immediate}}) {
        SCOPED_TRACE(c.name);
        // The first case leaves the tutorial complete, so the second needs fresh user data to
        // start it at all.
        Module::SGT<QXUserDataManager>::Instance()->ResetData();
        // Entry 0 is tutorial 2, the first one added in SetUp.
        m_Tutorials.Datas[0]->CompleteSendType = c.sendType;
        Player().CheckStartCondition(QXTutorialStartConditionType::IngameStageStart, 3003, 0, 0, 0);
        m_Tutorial.Update();
        m_Tutorial.BeginCurrentSequence();
        ASSERT_TRUE(m_Tutorial.TryNextSequence(Complete::SwipeBlock));
        m_Tutorial.BeginCurrentSequence();
        m_Tutorial.TryNextSequence(Complete::ClickOperator);
        ASSERT_EQ(m_Tutorial.CurrentData(), nullptr);

        // One more update gives the tutorial the chance to start again, which a completed one must
        // not take.
        m_Tutorial.Update();

        EXPECT_EQ(m_Tutorial.CurrentData(), nullptr);
        EXPECT_EQ(Player().GetItem(2)->m_QuestState, QuestState::Complete);
    }
}

TEST_F(StageTutorialTest, AStepThatSlowsTheGameRestoresFullSpeedAfterItsDelayInScaledTime) {
    QXTutorialSequenceData& step = *m_Tutorials.Datas[0]->SequenceDataList[0];
    step.TimeScale = 0.5f;
    step.RestoreTimeScaleDelayTimeSec = 0.5f;
    Player().CheckStartCondition(QXTutorialStartConditionType::IngameStageStart, 3003, 0, 0, 0);
    m_Tutorial.Update();

    // Stopping ends the tutorial but not its slow motion: the scale is still 0.5 afterwards, and
    // further updates have to bring it back to 1.
    m_Tutorial.StopTutorial();
    EXPECT_FLOAT_EQ(QXTime::GetTimeScale(), 0.5f);
    EXPECT_EQ(m_Tutorial.CurrentData(), nullptr);

    int frames = 0;
    while (QXTime::GetTimeScale() < 1.0f && frames < 20) {
        // Each pass adds 0.25 * 0.5 = 0.125 s of scaled time, so the delay of 0.5 s is used up
        // after four passes. The limit of 20 ends the loop if the speed is never restored.
        eng::Time::Advance(0.25);
        m_Tutorial.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 4) << "0.5 s at half speed is 1 s of frames";
}

} // namespace
