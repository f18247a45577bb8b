#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace eng {
class Object;
}

namespace tk {

// Listeners that hear an event for every object, such as any click at all.
class EventHook {
public:
    using Listener = std::function<void(eng::Object&)>;

    int Add(Listener listener);
    void Remove(int id);
    void Invoke(eng::Object& object);
    void Clear() { m_Listeners.clear(); }

private:
    std::vector<std::pair<int, Listener>> m_Listeners;
    int m_NextId = 0;
};

} // namespace tk
