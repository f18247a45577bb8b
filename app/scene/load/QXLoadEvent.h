#pragma once

#include "engine/task/Task.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A multicast event of task-returning handlers. A handler is known by its
// receiver and operation, so giving the same one again at every switch keeps
// it once.
template <typename... Args> class QXLoadEvent {
public:
    using Handler = std::function<eng::Task(Args...)>;

    void Add(const void* receiver, std::string operation, Handler handler) {
        for (const auto& entry : m_Entries) {
            if (entry.receiver == receiver && entry.operation == operation) {
                return;
            }
        }
        m_Entries.push_back({receiver, std::move(operation), std::move(handler)});
    }
    bool IsSet() const { return !m_Entries.empty(); }
    int Count() const { return static_cast<int>(m_Entries.size()); }
    void Clear() { m_Entries.clear(); }

    // Runs the handlers in order, each to its end.
    eng::Task Run(Args... args) {
        const auto entries = m_Entries;
        for (const auto& entry : entries) {
            co_await entry.handler(args...);
        }
    }

private:
    struct Entry {
        const void* receiver = nullptr;
        std::string operation;
        Handler handler;
    };
    std::vector<Entry> m_Entries;
};
