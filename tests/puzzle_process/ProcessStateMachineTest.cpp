/*
 * Drives the in-game process one frame at a time and checks when processors are entered, updated,
 * stepped, exited and released. A recording factory supplies processors that write each life cycle
 * call to one shared log and run a step callback chosen by the test. Frame advances the clock,
 * runs the process and returns just what that frame logged, so the order of calls can be compared
 * as text. The last test uses the real factory instead.
 */
#include "engine/time/Time.h"
#include "puzzle/process/QXInGameProcessSingle.h"
#include "puzzle/process/QXIngameProcessor.h"
#include "puzzle/process/QXIngameProcessorArgs.h"
#include "puzzle/process/QXIngameProcessorArgs_InputIdle.h"
#include "puzzle/process/QXIngameProcessorFactory.h"
#include "puzzle/process/QXIngameProcessor_InputIdle.h"
#include "puzzle/render/data/QXIngameRenderProcessorData.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Type = QXIngameProcessorType;

// These names are the prefixes of the log entries, so the expected strings in the tests depend on
// them.
const char* Name(Type type) {
    switch (type) {
    case Type::StartGame:
        return "Start";
    case Type::InputSetting:
        return "Setting";
    case Type::InputIdle:
        return "Idle";
    case Type::ResultGame:
        return "Result";
    default:
        return "?";
    }
}

// Logs its life cycle; what a step does is set per test.
class RecordingProcessor : public QXIngameProcessor {
public:
    // Both arguments are kept by reference and belong to the factory, so the factory must outlive
    // its processors. Holding the callback by reference also lets a test assign it after the
    // processors were created.
    RecordingProcessor(std::string& log, std::function<void(RecordingProcessor&)>& onStep)
        : m_Log(log), m_OnStep(onStep) {}

    bool OnInitialize() override { return true; }
    void OnRelease() override { Log("release"); }
    bool OnEnter(const QXIngameProcessorArgs*) override {
        Log("enter");
        return true;
    }
    void OnExit() override { Log("exit"); }
    void OnStep() override {
        Log("step");
        if (m_OnStep) {
            m_OnStep(*this);
        }
    }
    void OnUpdate() override { Log("update"); }

    // Only marks the processor as finished. The process acts on it in the next frame, and
    // Type::None as the next type leaves no processor current.
    void FinishTo(Type next) {
        SetNextType(next);
        SetDone();
    }

private:
    // Each entry ends in a space, the last one too, so expected strings such as "Idle:enter " need
    // it as well.
    void Log(const char* what) {
        m_Log += Name(GetProcessorType());
        m_Log += ':';
        m_Log += what;
        m_Log += ' ';
    }

    std::string& m_Log;
    std::function<void(RecordingProcessor&)>& m_OnStep;
};

class RecordingFactory : public QXIngameProcessorFactory {
public:
    std::unique_ptr<QXIngameProcessor> Create(Type type) override {
        if (type == Type::None || type >= Type::MaxCount) {
            return nullptr;
        }
        // Indexing the map adds an empty function for a type that has none. References into a
        // std::map stay valid when other entries are added, so a callback assigned later reaches
        // this processor.
        auto processor = std::make_unique<RecordingProcessor>(m_Log, m_OnStep[type]);
        processor->Initialize(type, GetReferences());
        return processor;
    }

    std::string m_Log;
    std::map<Type, std::function<void(RecordingProcessor&)>> m_OnStep;
};

class ProcessStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is global state, so a time scale or time left by another test has to be reset
        // before and after each one.
        eng::Time::Reset();
        m_Process.CreateProcessors(m_Factory);
        m_Process.OnInitialize();
    }
    void TearDown() override { eng::Time::Reset(); }

    // One frame as the in-game system drives it; returns what the frame logged.
    std::string Frame(double dt = 0.1) {
        // Time moves first, so both update calls see this frame's delta. Clearing the log here
        // also drops what a ChangeProcessor or StartGame call between frames wrote.
        eng::Time::Advance(dt);
        m_Factory.m_Log.clear();
        m_Process.Update();
        m_Process.OnUpdate();
        return m_Factory.m_Log;
    }
    RecordingProcessor* Processor(Type type) {
        // The cast holds because the process of this fixture gets its processors from
        // RecordingFactory, which makes no other class.
        return static_cast<RecordingProcessor*>(m_Process.GetProcessor(type));
    }

    // Declared before the process so that it is destroyed after it: the processors write to the
    // log and callbacks held here.
    RecordingFactory m_Factory;
    QXInGameProcessSingle m_Process;
};

TEST_F(ProcessStateMachineTest, ADoneProcessorIsReplacedAtTheNextFrameAndTheNewOneStepsOneFrameLater) {
    m_Factory.m_OnStep[Type::StartGame] = [](RecordingProcessor& p) { p.FinishTo(Type::InputIdle); };
    ASSERT_TRUE(m_Process.StartGame());
    EXPECT_EQ(m_Factory.m_Log, "Start:enter ");

    EXPECT_EQ(Frame(), "Start:update Start:step ");
    // The handover takes a frame of its own: the old processor exits and the new one enters, but
    // neither is updated or stepped.
    EXPECT_EQ(Frame(), "Start:exit Idle:enter ");
    EXPECT_EQ(m_Process.GetCurrentType(), Type::InputIdle);
    EXPECT_EQ(Frame(), "Idle:update Idle:step ");
}

TEST_F(ProcessStateMachineTest, OnlyTheInputSettingProcessorStepsAgainInOneFrameAtMostTenTimes) {
    struct Case {
        Type type;
        int stepsPerFrame;
    };
    for (const Case& c : {Case{Type::StartGame, 1}, Case{Type::InputSetting, 10}, Case{Type::InputIdle, 1},
                          Case{Type::ResultGame, 1}}) {
        SCOPED_TRACE(Name(c.type));
        // No callback is set, so the processors never finish and the step limit alone ends the
        // frame. The exit and enter entries of this change are cleared by Frame.
        m_Process.ChangeProcessor(c.type, nullptr);
        const std::string log = Frame();
        int steps = 0;
        for (std::size_t at = log.find(":step"); at != std::string::npos; at = log.find(":step", at + 1)) {
            ++steps;
        }
        EXPECT_EQ(steps, c.stepsPerFrame);
    }
}

TEST_F(ProcessStateMachineTest, AStepThatFinishesEndsTheFramesSteps) {
    int steps = 0;
    m_Factory.m_OnStep[Type::InputSetting] = [&steps](RecordingProcessor& p) {
        // Finishing in the third step cuts off the seven further steps the limit of ten would
        // allow. The change to InputIdle still waits for the next frame.
        if (++steps == 3) {
            p.FinishTo(Type::InputIdle);
        }
    };
    m_Process.ChangeProcessor(Type::InputSetting, nullptr);

    Frame();
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(Frame(), "Setting:exit Idle:enter ");
}

TEST_F(ProcessStateMachineTest, ANextTypeEqualToTheCurrentOneKeepsItDoneAndSteppedWithoutReentry) {
    m_Factory.m_OnStep[Type::InputIdle] = [](RecordingProcessor& p) { p.FinishTo(Type::InputIdle); };
    m_Process.ChangeProcessor(Type::InputIdle, nullptr);
    // The first frame makes the processor done with itself as its next type. A real re-entry would
    // log exit and enter and clear the done flag, neither of which happens below.
    Frame();

    EXPECT_EQ(Frame(), "Idle:update Idle:step ");
    EXPECT_EQ(Frame(), "Idle:update Idle:step ");
    EXPECT_TRUE(Processor(Type::InputIdle)->IsDone());
    EXPECT_EQ(m_Process.GetCurrentType(), Type::InputIdle);
}

TEST_F(ProcessStateMachineTest, ADoneProcessorWithoutNextTypeLeavesNoCurrentProcessor) {
    m_Factory.m_OnStep[Type::ResultGame] = [](RecordingProcessor& p) { p.FinishTo(Type::None); };
    m_Process.ChangeProcessor(Type::ResultGame, nullptr);
    EXPECT_FALSE(m_Process.IsPausable());
    EXPECT_FALSE(m_Process.IsInputIdle());
    EXPECT_TRUE(m_Process.IsResultGame());
    Frame();

    EXPECT_EQ(Frame(), "Result:exit ");
    EXPECT_FALSE(m_Process.HasProcessor());
    EXPECT_EQ(m_Process.GetCurrentType(), Type::None);
    // With no current processor the idle and pausable queries answer true, while both result
    // queries answer false. IsNotResultGame is therefore not the plain negation of IsResultGame.
    EXPECT_TRUE(m_Process.IsInputIdle());
    EXPECT_TRUE(m_Process.IsPausable());
    EXPECT_FALSE(m_Process.IsResultGame());
    EXPECT_FALSE(m_Process.IsNotResultGame());
    EXPECT_EQ(Frame(), "");
}

TEST_F(ProcessStateMachineTest, ArgumentsOfAnotherTypeMakeTheTargetCurrentWithoutEnteringIt) {
    m_Factory.m_OnStep[Type::InputSetting] = [](RecordingProcessor& p) { p.FinishTo(Type::InputIdle); };
    m_Process.ChangeProcessor(Type::InputSetting, nullptr);
    // After this frame InputSetting is done with InputIdle as its next type. The explicit change
    // that follows leaves those two values in place, and the checks below look for them.
    Frame();
    m_Process.ChangeProcessor(Type::InputIdle, nullptr);
    m_Factory.m_Log.clear();

    const QXIngameProcessorArgs_InputIdle idleArgs;
    // The change counts as made and the old processor exits, but the arguments carry the wrong
    // type and InputSetting logs no enter. It becomes current with the done flag and next type of
    // its previous run.
    EXPECT_TRUE(m_Process.ChangeProcessor(Type::InputSetting, &idleArgs));
    EXPECT_EQ(m_Factory.m_Log, "Idle:exit ");
    RecordingProcessor* setting = Processor(Type::InputSetting);
    EXPECT_EQ(m_Process.GetCurrentProcessor(), setting);
    EXPECT_TRUE(setting->IsDone());
    EXPECT_EQ(setting->GetNextType(), Type::InputIdle);

    EXPECT_FALSE(setting->Enter(&idleArgs));
    const QXIngameProcessorArgs settingArgs(Type::InputSetting);
    // A successful Enter is what resets the done flag and the next type; the refused call before
    // it returns false.
    EXPECT_TRUE(setting->Enter(&settingArgs));
    EXPECT_FALSE(setting->IsDone());
    EXPECT_EQ(setting->GetNextType(), Type::None);
}

TEST_F(ProcessStateMachineTest, ChangingToTheCurrentProcessorChangesNothing) {
    m_Process.ChangeProcessor(Type::InputIdle, nullptr);
    m_Factory.m_Log.clear();
    // False here means that no change was needed. The processor is neither exited nor entered
    // again, so whatever state it holds is kept.
    EXPECT_FALSE(m_Process.ChangeProcessor(Type::InputIdle, nullptr));
    EXPECT_EQ(m_Factory.m_Log, "");
}

TEST_F(ProcessStateMachineTest, AtTimeScaleZeroElapsedTimeIsHeldAtZeroYetStepsRun) {
    m_Process.ChangeProcessor(Type::InputIdle, nullptr);
    RecordingProcessor* idle = Processor(Type::InputIdle);
    Frame(0.25);
    EXPECT_FLOAT_EQ(idle->GetElapsedTime(), 0.25f);

    eng::Time::SetTimeScale(0.0);
    EXPECT_EQ(Frame(0.25), "Idle:update Idle:step ");
    // The elapsed time falls from 0.25 back to 0 rather than stopping at 0.25, so it cannot be
    // used to measure time across a pause.
    EXPECT_FLOAT_EQ(idle->GetElapsedTime(), 0.0f);
}

TEST_F(ProcessStateMachineTest, AWaitTimeHoldsTheStepUntilTheElapsedTimeReachesIt) {
    int steps = 0;
    m_Factory.m_OnStep[Type::InputIdle] = [&steps](RecordingProcessor&) { ++steps; };
    m_Process.ChangeProcessor(Type::InputIdle, nullptr);
    Processor(Type::InputIdle)->SetWaitTime(0.25f);

    // The elapsed time reaches 0.1, then 0.2, both below 0.25. The third frame brings it to 0.3,
    // so the step runs and the wait time is set back to 0.
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(steps, 0);
    Frame(0.1);
    EXPECT_EQ(steps, 1);
    EXPECT_FLOAT_EQ(Processor(Type::InputIdle)->GetWaitTime(), 0.0f);
}

TEST_F(ProcessStateMachineTest, PlayingTimeRunsInScaledTimeWhateverIsCurrentAndTakesWholeSecondsWhenSet) {
    // No processor is current in this frame, yet its 0.25 s count: together with the next frame
    // the playing time is 0.5.
    Frame(0.25);
    m_Process.ChangeProcessor(Type::StartGame, nullptr);
    Frame(0.25);
    EXPECT_FLOAT_EQ(m_Process.GetPlayingTime(), 0.5f);

    m_Process.SetPlayingTime(12);
    eng::Time::SetTimeScale(2.0);
    // At double speed 0.25 s add 0.5, which takes the 12 seconds set above to 12.5.
    Frame(0.25);
    EXPECT_FLOAT_EQ(m_Process.GetPlayingTime(), 12.5f);
}

TEST_F(ProcessStateMachineTest, ReleasingTheProcessorsReleasesEachAndForgetsTheCurrentOne) {
    m_Process.ChangeProcessor(Type::InputIdle, nullptr);
    m_Factory.m_Log.clear();

    m_Process.ReleaseProcessors();

    // The current processor is released without an exit first, so clean-up that must happen at
    // this point belongs in OnRelease, not only in OnExit.
    EXPECT_EQ(m_Factory.m_Log, "Start:release Setting:release Idle:release Result:release ");
    EXPECT_FALSE(m_Process.HasProcessor());
    EXPECT_EQ(m_Process.GetProcessor(Type::InputIdle), nullptr);
    // An update after the release must cope with having no processors at all.
    m_Process.Update();
}

TEST_F(ProcessStateMachineTest, WhilePresentationRunsTheProcessorIsUpdatedButNotStepped) {
    QXIngameRenderProcess render;
    render.Initialize(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, false);
    m_Process.SetReferences(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &render, nullptr, nullptr,
                            nullptr);
    m_Process.ChangeProcessor(Type::InputIdle, nullptr);
    // A record that waits 0.25 s before it is shown keeps presentation busy.
    auto waiting = render.GetRenderData(QXIngameRenderProcessorType::PlaySound);
    waiting->SetDelay(0.25f);
    ASSERT_TRUE(render.PushRenderData(std::move(waiting)));

    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        frames.push_back(Frame());
        // Presentation is updated after the process, so each frame sees the state left by the one
        // before. The delays add up to 0.1, 0.2 and 0.3, which passes 0.25 in the third pass; the
        // record ends in the fourth, and the fifth frame steps.
        render.Update();
    }

    // Shown in the third frame, ended in the fourth; the fifth steps.
    EXPECT_EQ(frames, (std::vector<std::string>{"Idle:update ", "Idle:update ", "Idle:update ",
                                                "Idle:update ", "Idle:update Idle:step "}));
    EXPECT_FLOAT_EQ(Processor(Type::InputIdle)->GetElapsedTime(), 0.5f) << "the elapsed time kept growing";
    render.Release();
}

TEST(ProcessorFactoryTest, MakesTheFourKindsWithTheirTypesAndNothingElse) {
    QXIngameProcessorFactory factory;
    QXIngameProcessorReferences references;
    QXInGameProcessSingle process;
    // The references given to the factory must reach each processor it makes; the process pointer
    // stands in for the whole set in this check.
    references.m_Process = &process;
    factory.Initialize(references);

    for (Type type : {Type::StartGame, Type::InputSetting, Type::InputIdle, Type::ResultGame}) {
        auto processor = factory.Create(type);
        ASSERT_NE(processor, nullptr);
        EXPECT_EQ(processor->GetProcessorType(), type);
        EXPECT_EQ(processor->GetReferences().m_Process, &process);
    }
    EXPECT_EQ(factory.Create(Type::None), nullptr);
    EXPECT_EQ(factory.Create(Type::MaxCount), nullptr);

    process.CreateProcessors(factory);
    EXPECT_NE(process.GetInputIdleProcessor(), nullptr);
    // The typed getter must return the same object as the lookup by type. The cast to the base
    // class makes the two pointers comparable.
    EXPECT_EQ(static_cast<QXIngameProcessor*>(process.GetInputIdleProcessor()),
              process.GetProcessor(Type::InputIdle));
}

} // namespace
