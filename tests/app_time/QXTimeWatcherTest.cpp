/*
 * Checks when a time watcher calls its entries and when it lets go of them. Step moves the
 * engine's scaled time and Update makes the watcher look at it, so a test can let several frames
 * pass before one update. Callbacks made by Note record their name and the time of the call, and
 * the handle returned by Add expires once the watcher has dropped the entry.
 */
#include "app/time/QXTimeWatcher.h"
#include "app/time/QXTime.h"
#include "tests/app_support/AppTest.h"

#include <any>
#include <string>
#include <vector>

namespace {

using QXTimer::QXTimeWatcher;
using QXTimer::TimeCycle;

// Frames are 0.25 s of scaled time; the watcher updates once per frame.
class QXTimeWatcherTest : public AppTest {
protected:
    void Frame() {
        Step();
        m_Watcher.Update();
    }
    QXTimer::FNCallback Note(std::string name) {
        return [this, name](std::vector<std::any>&) {
            m_Fired.push_back(name + "@" + std::to_string(QXTime::GetTime()));
        };
    }

    QXTimeWatcher m_Watcher;
    std::vector<std::string> m_Fired;
};

// The interval counts from the moment of adding, here time 10, not from the watcher's start at 0.
TEST_F(QXTimeWatcherTest, ClampFiresOnceAtItsIntervalAndIsRemovedInThatUpdate) {
    m_Watcher.Start();
    Steps(40); // time 10
    int calls = 0;
    QXTimeWatcher::Handle handle =
        m_Watcher.Add(TimeCycle::Clamp, 2.0f, [&calls](std::vector<std::any>&) { ++calls; });
    for (int i = 0; i < 7; ++i) {
        Frame();
    }
    EXPECT_EQ(calls, 0); // time 11.75
    EXPECT_FALSE(handle.expired());
    Frame(); // time 12
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(handle.expired());
    Frame();
    EXPECT_EQ(calls, 1);
}

// The next due time is the previous one plus the interval, not the time of the late call. After
// the calls at 1.75 the entry is therefore due at 2.0 and not at 2.25.
TEST_F(QXTimeWatcherTest, LoopKeepsItsRhythmAndCatchesUpOnePerUpdateAfterALongFrame) {
    m_Watcher.Start();
    m_Watcher.Add(TimeCycle::Loop, 0.5f, Note("L"));
    Frame();
    Frame(); // 0.5
    Frame();
    Step(1.0 / 3.0); // the longest step a frame may take
    Step(1.0 / 3.0);
    Step(1.0 / 3.0);
    m_Watcher.Update(); // 1.75: due at 1.0
    m_Watcher.Update(); // due at 1.5
    m_Watcher.Update(); // 2.0 not yet
    Frame();            // 2.0
    EXPECT_EQ(m_Fired, (std::vector<std::string>{"L@0.500000", "L@1.750000", "L@1.750000", "L@2.000000"}));
}

// Both callbacks run in the same update, but an update removes only one finished entry. The second
// stays until the next update and must not be called again while it waits.
TEST_F(QXTimeWatcherTest, TwoEntriesFinishingTogetherLeaveInConsecutiveUpdates) {
    m_Watcher.Start();
    auto first = m_Watcher.Add(TimeCycle::Clamp, 0.5f, Note("A"));
    auto second = m_Watcher.Add(TimeCycle::Clamp, 0.5f, Note("B"));
    Frame();
    Frame();
    EXPECT_EQ(m_Fired.size(), 2u);
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(second.expired());
    m_Watcher.Update();
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(m_Fired.size(), 2u);
}

// Time spent while the watcher is stopped does not count for a waiting entry: A, added at 0, first
// fires at 1.5, half a second after Start.
TEST_F(QXTimeWatcherTest, StoppingAndStarting) {
    auto a = m_Watcher.Add(TimeCycle::Loop, 0.5f, Note("A")); // watcher stopped: entry waits
    Steps(4);
    m_Watcher.Update();
    EXPECT_TRUE(m_Fired.empty());

    m_Watcher.Start(); // every entry starts now, at 1.0
    m_Watcher.Add(TimeCycle::Loop, 0.5f, Note("B"));
    Frame();
    Frame(); // 1.5
    m_Watcher.StopEntry(a);
    Frame();
    Frame(); // 2.0
    m_Watcher.Stop();
    Frame();
    Frame();
    EXPECT_EQ(m_Fired, (std::vector<std::string>{"A@1.500000", "B@1.500000", "B@2.000000"}));
}

// An interval of zero or less is refused, which shows as a handle that is expired from the start.
// An entry with a null callback is accepted and ends on time.
TEST_F(QXTimeWatcherTest, RejectsEmptyIntervalsAndRunsEntriesWithoutCallback) {
    m_Watcher.Start();
    EXPECT_TRUE(m_Watcher.Add(TimeCycle::Loop, 0.0f, Note("zero")).expired());
    EXPECT_TRUE(m_Watcher.Add(TimeCycle::Loop, -1.0f, Note("negative")).expired());
    auto silent = m_Watcher.Add(TimeCycle::Clamp, 0.25f, nullptr);
    Frame();
    EXPECT_TRUE(silent.expired());
    EXPECT_TRUE(m_Fired.empty());
}

TEST_F(QXTimeWatcherTest, CallbacksSeeTheirArgumentsAndMayClearTheWatcher) {
    m_Watcher.Start();
    int seen = 0;
    m_Watcher.Add(TimeCycle::Loop, 0.25f,
                  [&](std::vector<std::any>& args) {
                      seen = std::any_cast<int>(args.at(0));
                      // This empties the watcher while its Update is still running. The entry
                      // behind this one is due in the same update and must be dropped without
                      // being called.
                      m_Watcher.Clear();
                  },
                  {std::any(42)});
    auto other = m_Watcher.Add(TimeCycle::Loop, 0.25f, Note("other"));
    Frame();
    EXPECT_EQ(seen, 42);
    EXPECT_TRUE(other.expired());
    EXPECT_TRUE(m_Fired.empty());
}

} // namespace
