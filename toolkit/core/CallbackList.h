#pragma once

#include <functional>
#include <vector>

namespace tk {

// Notifications with several listeners, called in the order they were added.
class CallbackList {
public:
    void Add(std::function<void()> call) { m_Calls.push_back(std::move(call)); }
    void Clear() { m_Calls.clear(); }
    bool Empty() const { return m_Calls.empty(); }
    // A listener may add or clear listeners while it runs; this call goes on
    // with the ones it started with.
    void Invoke() const {
        const auto calls = m_Calls;
        for (const auto& call : calls) {
            if (call) {
                call();
            }
        }
    }

private:
    std::vector<std::function<void()>> m_Calls;
};

} // namespace tk
