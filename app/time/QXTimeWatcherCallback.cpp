#include "app/time/QXTimeWatcherCallback.h"

#include "app/time/QXTime.h"

namespace QXTimer {

void QXTimeWatcherCallback::Start() {
    m_State = TimeState::Start;
    m_StartTime = QXTime::GetTime();
}

void QXTimeWatcherCallback::Stop() {
    m_State = TimeState::Stop;
    m_StartTime = 0.0f;
}

void QXTimeWatcherCallback::Update() {
    if (m_State == TimeState::Stop || m_IsFinished || QXTime::GetTime() < m_StartTime + m_Interval) {
        return;
    }
    if (m_Callback) {
        m_Callback(m_Arguments);
    }
    if (m_Cycle == TimeCycle::Loop) {
        // By exactly one interval, so the rhythm does not drift with frame lengths.
        m_StartTime += m_Interval;
    } else {
        m_IsFinished = true;
    }
}

} // namespace QXTimer
