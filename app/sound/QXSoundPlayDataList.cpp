/*
 * Marks a guard entry expired once its duration has passed, for good.
 */
#include "app/sound/QXSoundPlayDataList.h"

#include "app/time/QXTime.h"

void QXSoundPlayDataList::Update() {
    if (!m_IsExpired) {
        m_IsExpired = QXTime::GetTime() >= m_StartTime + m_Duration;
    }
}
