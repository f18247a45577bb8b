/*
 * Turns each kind of wait into a TaskWait with the first frame and, where needed, the clock value
 * or condition that ends it, then passes it to the scheduler when the awaiting coroutine suspends.
 */
#include "engine/task/Waits.h"

#include "engine/task/TaskScheduler.h"
#include "engine/time/Time.h"

#include <utility>

namespace eng {

bool WaitAwaiter::await_ready() const {
    // Only a condition can let the task go on without suspending.
    return m_Wait.kind == TaskWait::Kind::Until && m_Wait.ready && m_Wait.ready();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    TaskScheduler::Get().Suspend(handle, std::move(m_Wait));
}

WaitAwaiter NextFrame() {
    TaskWait w;
    w.kind = TaskWait::Kind::Frame;
    w.frame = Time::FrameCount() + 1;
    return WaitAwaiter(std::move(w));
}

WaitAwaiter EndOfFrame() {
    TaskWait w;
    w.kind = TaskWait::Kind::EndOfFrame;
    w.frame = TaskScheduler::Get().NextEndOfFrame();
    return WaitAwaiter(std::move(w));
}

namespace {

WaitAwaiter TimeWait(TaskWait::Kind kind, double now, double seconds) {
    TaskWait w;
    w.kind = kind;
    // The next frame at the earliest: Seconds(0) called in frame 10 has to wait for frame 11.
    w.frame = Time::FrameCount() + 1;
    w.time = now + seconds;
    return WaitAwaiter(std::move(w));
}

} // namespace

WaitAwaiter Seconds(double seconds) {
    return TimeWait(TaskWait::Kind::ScaledTime, Time::TimeSinceStart(), seconds);
}

WaitAwaiter RealSeconds(double seconds) {
    return TimeWait(TaskWait::Kind::RealTime, Time::UnscaledTime(), seconds);
}

WaitAwaiter Until(std::function<bool()> condition) {
    TaskWait w;
    w.kind = TaskWait::Kind::Until;
    w.ready = std::move(condition);
    return WaitAwaiter(std::move(w));
}

WaitAwaiter While(std::function<bool()> condition) {
    // An empty condition counts as false, so the wait ends at once.
    return Until([c = std::move(condition)] { return !c || !c(); });
}

} // namespace eng
