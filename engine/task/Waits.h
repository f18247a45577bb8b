#pragma once

#include "engine/task/TaskWait.h"

#include <coroutine>
#include <functional>

namespace eng {

// The awaitable every wait kind builds. It hands its wait to the scheduler of
// the task being resumed.
class WaitAwaiter {
public:
    explicit WaitAwaiter(TaskWait wait) : m_Wait(std::move(wait)) {}
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const {}

private:
    TaskWait m_Wait;
};

// Resumes in the next frame, after its updates.
WaitAwaiter NextFrame();
// Resumes at the end of this frame, after rendering; from the end of a frame
// itself, at the end of the next one.
WaitAwaiter EndOfFrame();
// Scaled game time: stands still while the time scale is 0. At least one frame.
WaitAwaiter Seconds(double seconds);
// Unscaled time. At least one frame.
WaitAwaiter RealSeconds(double seconds);
// Goes on at once when the condition already holds, else in the first frame
// (after its updates) in which it holds.
// GCC 12 destroys a lambda temporary twice in `co_await Until([copy] {...})`
// when a by-value capture has a destructor (a shared_ptr loses a reference):
// name the awaiter first, or capture by reference.
WaitAwaiter Until(std::function<bool()> condition);
WaitAwaiter While(std::function<bool()> condition);

} // namespace eng
