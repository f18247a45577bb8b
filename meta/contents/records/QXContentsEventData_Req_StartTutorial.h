/*
 * Req record of StartTutorial, carrying one tutorial UID that is 0 until set.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Req_StartTutorial : public QXContentsEventData {
public:
    QXContentsEventData_Req_StartTutorial() : QXContentsEventData(ContentsEventType::StartTutorial) {}

    uint32_t TutorialUID = 0;
};
