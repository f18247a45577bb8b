#pragma once

#include "engine/task/Waits.h"

#include <concepts>
#include <memory>

namespace eng {

// Something that finishes in a later frame: a resource or a scene load. A task
// waits for it with `co_await operation` (at once when it is already done).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return m_Done; }
    // 0 to 1; 1 once done.
    float Progress() const { return m_Done ? 1.0f : m_Progress; }

protected:
    void SetProgress(float progress) { m_Progress = progress; }
    void MarkDone() { m_Done = true; }

private:
    bool m_Done = false;
    float m_Progress = 0.0f;
};

template <typename Operation>
requires std::derived_from<Operation, AsyncOperation>
    WaitAwaiter operator co_await(const std::shared_ptr<Operation>& operation) {
    return Until([operation] { return operation == nullptr || operation->IsDone(); });
}

} // namespace eng
