/*
 * Checks in which frame and phase a waiting task resumes, and which events stop a task. The wait
 * cases start one coroutine from a component's Start, run four frames of 0.25 seconds and compare
 * a shared text log, written by the frame phases and the task, with an exact string. The stop
 * cases count how often a looping task runs after one act on its component, object or parent.
 * Tasks hold the tests' local logs and counters by reference, so frames may run only while those
 * are in scope.
 */
#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/task/TaskScheduler.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "tests/engine_core/WorldTest.h"

#include <functional>
#include <vector>

namespace {

using eng::Object;
using eng::Task;

// Logs "U<frame>", "L<frame>" and "R<frame>" for the update, late update and
// render phases, so a task's "T<frame>" shows the phase it resumed in.
class PhaseLog : public eng::Component {
public:
    // Keeps only a pointer, so the string must outlive each frame in which this component updates.
    explicit PhaseLog(std::string& log) : m_Log(&log) {}
    void Update() override { Mark('U'); }
    void LateUpdate() override { Mark('L'); }
    void Mark(char phase) {
        *m_Log += phase;
        *m_Log += std::to_string(eng::Time::FrameCount());
        *m_Log += ' ';
    }

private:
    std::string* m_Log;
};

// Starter raises this in Update while the Until and While conditions read it through a reference,
// so the task sees the change at its next check.
struct Flag {
    bool value = false;
};

// `task` is a factory that makes a new coroutine per call. `expected` covers all four frames, so
// an extra resume after the awaited one fails the case too.
struct WaitCase {
    const char* name;
    std::function<Task(std::string& log, Flag& flag)> task;
    const char* expected;
};

// Writes the same form as PhaseLog::Mark, for example "T3 ", so both kinds of entry can be
// compared in one string.
void Mark(std::string& log, char tag = 'T') {
    log += tag;
    log += std::to_string(eng::Time::FrameCount());
    log += ' ';
}

// Its C mark comes just before it ends, which shows whether the caller goes on in the same frame
// ("C2 T2").
Task Child(std::string& log) {
    co_await eng::NextFrame();
    Mark(log, 'C');
}

// Waits first so that the error is raised on a resume in frame 2, not while the caller is still
// starting it.
Task Thrower() {
    co_await eng::NextFrame();
    throw std::runtime_error("broken");
}

const WaitCase kCases[] = {
    {"NextFrame",
     [](std::string& log, Flag&) -> Task {
         co_await eng::NextFrame();
         Mark(log);
         co_await eng::NextFrame();
         Mark(log);
     },
     "U1 L1 R1 U2 T2 L2 R2 U3 T3 L3 R3 U4 L4 R4 "},
    {"EndOfFrameTwice",
     [](std::string& log, Flag&) -> Task {
         co_await eng::EndOfFrame();
         Mark(log);
         co_await eng::EndOfFrame();
         Mark(log);
     },
     "U1 L1 R1 T1 U2 L2 R2 T2 U3 L3 R3 U4 L4 R4 "},
    {"ScaledSeconds",
     [](std::string& log, Flag&) -> Task {
         // Due at 0.25 + 0.5 = 0.75, which the 0.25 steps reach in frame 3.
         co_await eng::Seconds(0.5); // from t = 0.25
         Mark(log);
     },
     "U1 L1 R1 U2 L2 R2 U3 T3 L3 R3 U4 L4 R4 "},
    {"ZeroSecondsStillWaitsAFrame",
     [](std::string& log, Flag&) -> Task {
         co_await eng::Seconds(0.0);
         Mark(log);
     },
     "U1 L1 R1 U2 T2 L2 R2 U3 L3 R3 U4 L4 R4 "},
    {"ScaledSecondsStandStillWhenPaused",
     [](std::string& log, Flag&) -> Task {
         // With the scale at zero, even 0.1 seconds, less than one step, never pass, so no T
         // appears.
         eng::Time::SetTimeScale(0.0);
         co_await eng::Seconds(0.1);
         Mark(log);
     },
     "U1 L1 R1 U2 L2 R2 U3 L3 R3 U4 L4 R4 "},
    {"RealSecondsRunWhenPaused",
     [](std::string& log, Flag&) -> Task {
         eng::Time::SetTimeScale(0.0);
         // Two steps of 0.25 make up the 0.5 seconds despite the zero scale, hence T3.
         co_await eng::RealSeconds(0.5);
         Mark(log);
     },
     "U1 L1 R1 U2 L2 R2 U3 T3 L3 R3 U4 L4 R4 "},
    {"UntilFlagSetInUpdate",
     [](std::string& log, Flag& flag) -> Task {
         co_await eng::Until([&flag] { return flag.value; });
         Mark(log);
     },
     "U1 L1 R1 U2 L2 R2 U3 T3 L3 R3 U4 L4 R4 "},
    {"UntilAlreadyTrueGoesOn",
     [](std::string& log, Flag&) -> Task {
         // A condition that holds at once does not suspend the task, so T1 lands before U1.
         co_await eng::Until([] { return true; });
         Mark(log);
     },
     "T1 U1 L1 R1 U2 L2 R2 U3 L3 R3 U4 L4 R4 "},
    {"WhileFlagClear",
     [](std::string& log, Flag& flag) -> Task {
         co_await eng::While([&flag] { return !flag.value; });
         Mark(log);
     },
     "U1 L1 R1 U2 L2 R2 U3 T3 L3 R3 U4 L4 R4 "},
    {"AwaitedTaskResumesCallerWhenItEnds",
     [](std::string& log, Flag&) -> Task {
         co_await Child(log);
         Mark(log);
         // Starts in frame 2, where the first child ended, so this child ends in frame 3.
         co_await Child(log);
         Mark(log);
     },
     "U1 L1 R1 U2 C2 T2 L2 R2 U3 C3 T3 L3 R3 U4 L4 R4 "},
    {"ErrorInAwaitedTaskEndsCaller",
     [](std::string& log, Flag&) -> Task {
         // The exception comes out of this co_await, so the mark after it is not reached and the
         // log has no T.
         co_await Thrower();
         Mark(log);
     },
     "U1 L1 R1 U2 L2 R2 U3 L3 R3 U4 L4 R4 "},
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class Waits : public WorldTest, public ::testing::WithParamInterface<WaitCase> {};

// The task starts in the Start of frame 1; the flag goes up in frame 3's Update.
class Starter : public eng::Component {
public:
    Starter(const WaitCase& c, std::string& log, Flag& flag) : m_Case(&c), m_Log(&log), m_Flag(&flag) {}
    // The body runs up to its first wait inside this call, ahead of the first Update.
    void Start() override { StartTask(m_Case->task(*m_Log, *m_Flag)); }
    void Update() override {
        if (eng::Time::FrameCount() == 3) {
            m_Flag->value = true;
        }
    }

private:
    const WaitCase* m_Case;
    std::string* m_Log;
    Flag* m_Flag;
};

TEST_P(Waits, ResumeOnTheirFrame) {
    std::string log;
    Flag flag;
    auto previous = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    Object* o = Object::Create("o");
    o->AddComponent<PhaseLog>(log);
    o->AddComponent<Starter>(GetParam(), log, flag);
    // The hook refers to the local log; TearDown clears the hook before another frame can run.
    eng::Frame::SetRenderHook([&log] { Mark(log, 'R'); });
    Steps(4);
    eng::Log::SetSink(previous);
    EXPECT_EQ(log, GetParam().expected);
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Waits, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts before it waits, so starting it gives 1 and each frame it lives through adds one.
Task CountFrames(int& count) {
    while (true) {
        ++count;
        co_await eng::NextFrame();
    }
}

// Two frames follow the act, so 5 means the task ran through both, 4 through one and 3 through
// neither.
struct StopCase {
    const char* name;
    std::function<void(Object& owner, eng::Component& c)> act;
    int countAfter; // the task counts once per frame; it stood at 3 before the act
};

const StopCase kStopCases[] = {
    {"ComponentDisabled", [](Object&, eng::Component& c) { c.SetEnabled(false); }, 5},
    {"ObjectDeactivated", [](Object& o, eng::Component&) { o.SetActive(false); }, 3},
    {"ParentDeactivated", [](Object& o, eng::Component&) { o.Parent()->SetActive(false); }, 3},
    {"ObjectDestroyed", [](Object& o, eng::Component&) { eng::Destroy(&o); }, 4}, // runs until the frame ends
    {"ParentDestroyedNow", [](Object& o, eng::Component&) { eng::DestroyNow(o.Parent()); }, 3},
    {"StopAllTasks", [](Object&, eng::Component& c) { c.StopAllTasks(); }, 3},
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class TaskStops : public WorldTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TaskStops, OnlyWithTheObject) {
    // Held by Ref because some cases destroy the objects, and a Ref then tests false.
    eng::Ref<Object> parent = Object::Create("p");
    eng::Ref<Object> o = Object::Create("o", parent.Get());
    auto* c = o->AddComponent<eng::Component>();
    int count = 0;
    ASSERT_NE(c->StartTask(CountFrames(count)), 0u);
    Steps(2);
    ASSERT_EQ(count, 3);
    GetParam().act(*o, *c);
    Steps(2);
    EXPECT_EQ(count, GetParam().countAfter);
    // When `o` is gone its component is gone too, so the raw pointer `c` may be used only inside
    // this branch.
    if (parent && o) {
        // Coming back does not bring a stopped task back.
        parent->SetActive(true);
        o->SetActive(true);
        c->SetEnabled(true);
        Steps(1);
        // Only the task that survived the disable gains a frame, from 5 to 6; the stopped ones
        // stay at 3.
        EXPECT_EQ(count, GetParam().countAfter == 5 ? 6 : 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TaskStops, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, TaskOnInactiveObjectDoesNotStart) {
    auto previous = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    Object* o = Object::Create("o");
    auto* c = o->AddComponent<eng::Component>();
    o->SetActive(false);
    int count = 0;
    // Id 0 means refused. Not even the part before the first wait ran, or the count would be 1.
    EXPECT_EQ(c->StartTask(CountFrames(count)), 0u);
    eng::Log::SetSink(previous);
    EXPECT_EQ(count, 0);
}

// A task that deactivates its own object goes on to its next wait, then stops.
Task DeactivateSelf(Object& o, int& after) {
    co_await eng::NextFrame();
    o.SetActive(false);
    ++after;
    co_await eng::NextFrame();
    ++after;
}

TEST_F(WorldTest, TaskStoppingItselfFinishesItsStep) {
    Object* o = Object::Create("o");
    auto* c = o->AddComponent<eng::Component>();
    int after = 0;
    const eng::TaskId id = c->StartTask(DeactivateSelf(*o, after));
    Steps(3);
    // The first step resumes the task and makes this 1; the second increment lies behind a wait
    // that is never resumed.
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(eng::TaskScheduler::Get().IsRunning(id));
}

TEST_F(WorldTest, StopTaskStopsOnlyThatTask) {
    Object* o = Object::Create("o");
    auto* c = o->AddComponent<eng::Component>();
    int a = 0;
    int b = 0;
    const eng::TaskId first = c->StartTask(CountFrames(a));
    c->StartTask(CountFrames(b));
    c->StopTask(first);
    Steps(2);
    // The 1 comes from the run inside StartTask, before the stop; the other task adds two frames
    // to reach 3.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

} // namespace
