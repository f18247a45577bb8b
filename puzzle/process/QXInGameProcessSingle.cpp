/*
 * OnUpdate adds up the play time in seconds; OnInitialize restarts it at 0.
 */
#include "puzzle/process/QXInGameProcessSingle.h"

#include "app/time/QXTime.h"

void QXInGameProcessSingle::OnUpdate() {
    m_PlayingTime += QXTime::GetDeltaTime();
}

bool QXInGameProcessSingle::OnInitialize() {
    m_PlayingTime = 0.0f;
    return true;
}
