#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

// A resumable function: return Task and co_await one of the waits of
// engine/task/Waits.h, an asynchronous load, or another Task. Tasks are lazy:
// nothing runs until a component starts it (Component::StartTask) or another
// task awaits it, in which case the awaiting task goes on when this one ends.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> m_Continuation;
        std::exception_ptr m_Error;
    };

    Task() = default;
    Task(Task&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    bool Done() const { return !m_Handle || m_Handle.done(); }

    // Awaiting a task runs it inside the awaiting one; an error it raised is
    // raised again in the awaiting task.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        m_Handle.promise().m_Continuation = awaiting;
        return m_Handle;
    }
    void await_resume() const {
        if (m_Handle && m_Handle.promise().m_Error) {
            std::rethrow_exception(m_Handle.promise().m_Error);
        }
    }

    // For the scheduler, which owns started tasks.
    Handle TakeHandle() { return std::exchange(m_Handle, {}); }

private:
    explicit Task(Handle h) : m_Handle(h) {}
    void Release() {
        if (Handle h = std::exchange(m_Handle, {}); h) {
            h.destroy();
        }
    }
    Handle m_Handle;
};

} // namespace eng
