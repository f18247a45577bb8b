/*
 * Keeps a list of timed callbacks and drives them from Update unless stopped. The list keeps the
 * entries alive, while a caller's handle must be locked to reach one. Entries added while the
 * watcher is started begin at once; the others wait for Start.
 */
#include "app/time/QXTimeWatcher.h"

#include <algorithm>

namespace QXTimer {

QXTimeWatcher::Handle QXTimeWatcher::Add(TimeCycle cycle, float interval, FNCallback callback,
                                         std::vector<std::any> arguments) {
    // Written as a negation so that NaN is refused too; the caller gets an empty handle.
    if (!(interval > 0.0f)) {
        return {};
    }
    auto entry =
        std::make_shared<QXTimeWatcherCallback>(cycle, interval, std::move(callback), std::move(arguments));
    if (m_State == TimeState::Start) {
        entry->Start();
    }
    m_EntryList.push_back(entry);
    return entry;
}

void QXTimeWatcher::Start() {
    m_State = TimeState::Start;
    for (const auto& entry : m_EntryList) {
        entry->Start();
    }
}

void QXTimeWatcher::Stop() {
    m_State = TimeState::Stop;
    for (const auto& entry : m_EntryList) {
        entry->Stop();
    }
}

void QXTimeWatcher::StopEntry(const Handle& handle) {
    // An empty or expired handle locks to null, which matches no entry.
    const std::shared_ptr<QXTimeWatcherHandle> wanted = handle.lock();
    for (const auto& entry : m_EntryList) {
        if (entry == wanted) {
            entry->Stop();
        }
    }
}

void QXTimeWatcher::Clear() {
    m_EntryList.clear();
}

void QXTimeWatcher::Update() {
    if (m_State == TimeState::Stop) {
        return;
    }
    // Walked by index with the size read again each turn, since a callback may add entries or
    // clear the list, which would invalidate iterators.
    for (std::size_t i = 0; i < m_EntryList.size(); ++i) {
        // Held here so that a callback clearing the list does not free its own entry.
        const std::shared_ptr<QXTimeWatcherCallback> entry = m_EntryList[i];
        entry->Update();
    }
    // At most one finished entry goes per update.
    const auto finished = std::find_if(m_EntryList.begin(), m_EntryList.end(),
                                       [](const auto& entry) { return entry->IsFinished(); });
    // Three entries that finish together need three updates to leave.
    if (finished != m_EntryList.end()) {
        m_EntryList.erase(finished);
    }
}

} // namespace QXTimer
