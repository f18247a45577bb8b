#pragma once

#include "meta/contents/ContentsEventType.h"

// A request or an answer of a contents event. The event type is fixed by the
// concrete record, so a record can never claim another event's type.
class QXContentsEventData {
public:
    virtual ~QXContentsEventData() = default;

    ContentsEventType EventType() const { return m_EventType; }

    bool IsSuccess = true;

protected:
    explicit QXContentsEventData(ContentsEventType type) : m_EventType(type) {}

private:
    ContentsEventType m_EventType;
};
