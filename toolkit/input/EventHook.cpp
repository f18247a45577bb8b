#include "toolkit/input/EventHook.h"

#include <algorithm>

namespace tk {

int EventHook::Add(Listener listener) {
    m_Listeners.emplace_back(++m_NextId, std::move(listener));
    return m_NextId;
}

void EventHook::Remove(int id) {
    std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
}

void EventHook::Invoke(eng::Object& object) {
    // A listener may remove itself or add another while it runs.
    const auto listeners = m_Listeners;
    for (const auto& [id, listener] : listeners) {
        if (listener) {
            listener(object);
        }
    }
}

} // namespace tk
