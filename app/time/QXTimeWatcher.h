#pragma once

#include "app/time/QXTimeWatcherCallback.h"

#include <any>
#include <memory>
#include <vector>

namespace QXTimer {

// Interval timers driven by their owner's per-frame Update. The watcher owns
// its entries; a handle turns empty once its entry is removed.
class QXTimeWatcher {
public:
    using Handle = std::weak_ptr<QXTimeWatcherHandle>;

    // None for an interval of 0 or less. The entry starts at once while the
    // watcher runs.
    Handle Add(TimeCycle cycle, float interval, FNCallback callback, std::vector<std::any> arguments = {});
    void Start();
    void Stop();
    // The entry stops but stays listed.
    void StopEntry(const Handle& handle);
    void Clear();
    // Callbacks may add, stop or clear entries.
    void Update();

private:
    TimeState m_State = TimeState::Stop;
    std::vector<std::shared_ptr<QXTimeWatcherCallback>> m_EntryList;
};

} // namespace QXTimer
