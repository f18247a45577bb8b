/*
 * Runs started tasks, each from one wait to its next. Start runs a task at once up to its first
 * wait; the wait calls Suspend, which notes in the current entry what to wait for, and the two
 * frame passes resume the entries that are due. A finished entry stays in the list until Compact
 * finds m_Iterating at 0, so references to it hold during a pass.
 */
#include "engine/task/TaskScheduler.h"

#include "engine/io/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <string>

namespace eng {

TaskScheduler& TaskScheduler::Get() {
    static TaskScheduler scheduler;
    return scheduler;
}

std::uint64_t TaskScheduler::Start(Component* owner, Task task) {
    Task::Handle root = task.TakeHandle();
    if (!root) {
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = m_NextId++;
    entry->owner = owner;
    entry->root = root;
    // leaf is the innermost suspended coroutine, root the one that owns the chain: if A awaits B
    // and B waits, root stays A and leaf becomes B.
    entry->leaf = root;
    Entry& ref = *entry;
    m_Entries.push_back(std::move(entry));
    // Copied because Compact may erase the entry if the task has ended already.
    const std::uint64_t id = ref.id;
    ++m_Iterating;
    Resume(ref);
    --m_Iterating;
    Compact();
    return id;
}

void TaskScheduler::Resume(Entry& entry) {
    // A running task can start another, so the current entry is restored afterwards, not cleared.
    Entry* outer = m_Current;
    m_Current = &entry;
    entry.running = true;
    // Stays at None if the task ends or suspends without calling Suspend, and IsDue is false for
    // None.
    entry.wait = TaskWait{};
    entry.leaf.resume();
    entry.running = false;
    m_Current = outer;
    const bool stopped = entry.finished;
    if (!entry.root.done() && !stopped) {
        return;
    }
    if (entry.root.done() && entry.root.promise().m_Error) {
        try {
            std::rethrow_exception(entry.root.promise().m_Error);
        } catch (const std::exception& e) {
            std::string text = "a task ended with an error: ";
            text += e.what();
            Log::Error(text);
        } catch (...) {
            Log::Error("a task ended with an unknown error");
        }
    }
    // A task stopped while it ran is only marked; now that it is suspended its frame can go.
    entry.finished = false;
    Finish(entry);
}

void TaskScheduler::Finish(Entry& entry) {
    if (entry.finished) {
        return;
    }
    entry.finished = true;
    if (entry.running) {
        return; // Resume destroys it once the task reaches its next wait.
    }
    if (entry.root) {
        // Destroying the root frame also destroys the Task objects held in it, and so the tasks it
        // awaits.
        std::exchange(entry.root, {}).destroy();
    }
    entry.wait = TaskWait{};
}

void TaskScheduler::Suspend(std::coroutine_handle<> leaf, TaskWait wait) {
    if (m_Current == nullptr) {
        Log::Error("a wait was awaited outside a started task; it never resumes");
        return;
    }
    m_Current->leaf = leaf;
    m_Current->wait = std::move(wait);
}

void TaskScheduler::Stop(std::uint64_t id) {
    for (auto& entry : m_Entries) {
        if (entry->id == id) {
            Finish(*entry);
        }
    }
    Compact();
}

void TaskScheduler::StopAll(const Component* owner) {
    for (auto& entry : m_Entries) {
        if (entry->owner == owner) {
            Finish(*entry);
        }
    }
    Compact();
}

bool TaskScheduler::IsRunning(std::uint64_t id) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [id](const auto& e) { return e->id == id && !e->finished; });
}

void TaskScheduler::BeginFrame(std::int64_t frame) {
    m_NextEndOfFrame = frame;
}

bool TaskScheduler::IsDue(const Entry& entry) const {
    const TaskWait& w = entry.wait;
    if (entry.finished || entry.running || Time::FrameCount() < w.frame) {
        return false;
    }
    switch (w.kind) {
    case TaskWait::Kind::Frame:
        return true;
    case TaskWait::Kind::ScaledTime:
        return Time::TimeSinceStart() >= w.time;
    case TaskWait::Kind::RealTime:
        return Time::UnscaledTime() >= w.time;
    case TaskWait::Kind::Until:
        // An empty condition counts as met.
        return !w.ready || w.ready();
    default:
        return false;
    }
}

void TaskScheduler::ResumeFrameWaits() {
    ++m_Iterating;
    // Tasks started during this pass are checked too; their waits keep them
    // from running twice in one frame.
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        // Reached by index, and allocated one by one, as a resumed task may start others and make
        // the vector grow.
        Entry& entry = *m_Entries[i];
        if (entry.wait.kind != TaskWait::Kind::EndOfFrame && IsDue(entry)) {
            Resume(entry);
        }
    }
    --m_Iterating;
    Compact();
}

void TaskScheduler::ResumeEndOfFrame() {
    const std::int64_t frame = Time::FrameCount();
    // Moved on before resuming: a task resumed at the end of frame 10 that awaits EndOfFrame again
    // gets frame 11, and since 11 <= 10 is false it stays out of this pass.
    m_NextEndOfFrame = frame + 1;
    ++m_Iterating;
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        Entry& entry = *m_Entries[i];
        if (entry.wait.kind == TaskWait::Kind::EndOfFrame && !entry.finished && !entry.running &&
            entry.wait.frame <= frame) {
            Resume(entry);
        }
    }
    --m_Iterating;
    Compact();
}

void TaskScheduler::Compact() {
    if (m_Iterating > 0) {
        return;
    }
    std::erase_if(m_Entries, [](const auto& e) { return e->finished && !e->running; });
}

void TaskScheduler::Clear() {
    for (auto& entry : m_Entries) {
        Finish(*entry);
    }
    Compact();
    m_NextEndOfFrame = Time::FrameCount() + 1;
}

} // namespace eng
