/*
 * Keeps the back-key receivers in a list whose back is the newest and is asked first. Adding takes
 * the receiver out before putting it in, so it is listed at most once and adding it again moves
 * it. Dispatch walks a snapshot from back to front and stops at the first receiver that returns
 * true.
 */
#include "app/input/QXInputHelper.h"

#include "app/input/QXInputEventReciver.h"

#include <algorithm>

bool QXInputHelper::AddLast(QXInputEventReciver* receiver) {
    Remove(receiver);
    if (receiver != nullptr) {
        m_ReceiverList.push_back(receiver);
    }
    return true;
}

bool QXInputHelper::AddFirst(QXInputEventReciver* receiver) {
    Remove(receiver);
    if (receiver != nullptr) {
        m_ReceiverList.push_front(receiver);
    }
    return true;
}

bool QXInputHelper::AddBefore(QXInputEventReciver* existing, QXInputEventReciver* receiver) {
    if (existing == nullptr || !Contains(existing)) {
        return false;
    }
    // Going on would remove existing itself; the search below would then miss it and insert at the
    // back.
    if (receiver == existing) {
        return true;
    }
    Remove(receiver);
    if (receiver != nullptr) {
        // In front of existing means asked right after it: [A, B] with X added before B becomes
        // [A, X, B], asked in the order B, X, A.
        m_ReceiverList.insert(std::find(m_ReceiverList.begin(), m_ReceiverList.end(), existing), receiver);
    }
    return true;
}

void QXInputHelper::Remove(QXInputEventReciver* receiver) {
    m_ReceiverList.remove(receiver);
}

bool QXInputHelper::Contains(const QXInputEventReciver* receiver) const {
    return std::find(m_ReceiverList.begin(), m_ReceiverList.end(), receiver) != m_ReceiverList.end();
}

void QXInputHelper::Dispatch(EventCode code) {
    // A popup closing on the key takes itself off the list from inside the walk;
    // walking a copy and asking only those still listed keeps that safe.
    const std::vector<QXInputEventReciver*> order(m_ReceiverList.rbegin(), m_ReceiverList.rend());
    for (QXInputEventReciver* receiver : order) {
        if (Contains(receiver) && receiver->OnInputEvent(code)) {
            break;
        }
    }
}
