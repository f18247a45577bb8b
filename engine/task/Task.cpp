/*
 * Ends a coroutine: its exception is kept in the promise and control goes to the awaiting task, if
 * any.
 */
#include "engine/task/Task.h"

namespace eng {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (std::coroutine_handle<> next = h.promise().m_Continuation; next) {
        return next;
    }
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    m_Error = std::current_exception();
}

} // namespace eng
