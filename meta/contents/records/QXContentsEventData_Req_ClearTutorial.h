/*
 * Req record of ClearTutorial, carrying one tutorial UID that is 0 until set.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Req_ClearTutorial : public QXContentsEventData {
public:
    QXContentsEventData_Req_ClearTutorial() : QXContentsEventData(ContentsEventType::ClearTutorial) {}

    uint32_t TutorialUID = 0;
};
