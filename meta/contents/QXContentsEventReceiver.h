#pragma once

#include "meta/contents/ContentsEventType.h"
#include "meta/contents/QXContentsEventCallback.h"
#include "meta/contents/QXContentsEventData.h"

#include <map>
#include <vector>

// Brings the in-memory account data and analytics up to date with every accepted
// answer, tells the listeners of its event type, then the caller.
class QXContentsEventReceiver {
public:
    // A plain function, so that the same listener is recognised when added twice.
    using OnListener = void (*)(const QXContentsEventData&);

    static void Dispatch(const QXContentsEventData* response, const QXContentsEventCallback& callback);
    static void AddListener(ContentsEventType type, OnListener listener);
    static void RemoveListener(ContentsEventType type, OnListener listener);
    static void NotifyListeners(const QXContentsEventData& response);

private:
    static std::map<ContentsEventType, std::vector<OnListener>>& Listeners();
};
