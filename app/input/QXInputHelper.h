#pragma once

#include "app/input/EventCode.h"
#include "engine/core/Component.h"

#include <cstddef>
#include <list>

class QXInputEventReciver;

// Offers the back key to the registered receivers, newest first, until one
// uses it. The list does not own its receivers.
class QXInputHelper : public eng::Component {
public:
    bool AddLast(QXInputEventReciver* receiver);
    bool AddFirst(QXInputEventReciver* receiver);
    // False when `existing` is not listed.
    bool AddBefore(QXInputEventReciver* existing, QXInputEventReciver* receiver);
    void Remove(QXInputEventReciver* receiver);
    void Clear() { m_ReceiverList.clear(); }
    std::size_t Count() const { return m_ReceiverList.size(); }
    bool Contains(const QXInputEventReciver* receiver) const;
    // Receivers may add or remove receivers, themselves included, while it runs.
    void Dispatch(EventCode code);

private:
    std::list<QXInputEventReciver*> m_ReceiverList;
};
