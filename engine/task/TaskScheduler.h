#pragma once

#include "engine/task/Task.h"
#include "engine/task/TaskWait.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Component;

// Owns every started task and resumes each when its wait is over. The frame
// driver calls ResumeFrameWaits after the updates and ResumeEndOfFrame after
// rendering.
class TaskScheduler {
public:
    static TaskScheduler& Get();

    std::uint64_t Start(Component* owner, Task task);
    void Stop(std::uint64_t id);
    void StopAll(const Component* owner);
    bool IsRunning(std::uint64_t id) const;

    void BeginFrame(std::int64_t frame);
    void ResumeFrameWaits();
    void ResumeEndOfFrame();
    // The frame whose end an EndOfFrame wait started now would meet.
    std::int64_t NextEndOfFrame() const { return m_NextEndOfFrame; }

    // Drops every task without resuming it.
    void Clear();

    // Used by the waits while a task is being resumed.
    void Suspend(std::coroutine_handle<> leaf, TaskWait wait);

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        Task::Handle root;
        std::coroutine_handle<> leaf;
        TaskWait wait;
        bool running = false;
        bool finished = false;
    };

    void Resume(Entry& entry);
    void Finish(Entry& entry);
    void Compact();
    bool IsDue(const Entry& entry) const;

    std::vector<std::unique_ptr<Entry>> m_Entries;
    Entry* m_Current = nullptr;
    std::uint64_t m_NextId = 1;
    int m_Iterating = 0;
    std::int64_t m_NextEndOfFrame = 1;
};

} // namespace eng
