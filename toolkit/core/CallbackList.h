#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tk {

// Notifications with several listeners, called in the order they were added.
class CallbackList {
public:
    // The id takes the listener off again, for a listener that goes before the list does.
    int Add(std::function<void()> call) {
        m_Calls.emplace_back(++m_NextId, std::move(call));
        return m_NextId;
    }
    void Remove(int id) {
        std::erase_if(m_Calls, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { m_Calls.clear(); }
    bool Empty() const { return m_Calls.empty(); }
    // A listener may add, remove or clear listeners while it runs; this call goes on
    // with the ones it started with.
    void Invoke() const {
        const auto calls = m_Calls;
        for (const auto& [id, call] : calls) {
            if (call) {
                call();
            }
        }
    }

private:
    std::vector<std::pair<int, std::function<void()>>> m_Calls;
    int m_NextId = 0;
};

} // namespace tk
