/*
 * Res record of ClearTutorial, with the same single UID field as the Req record.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Res_ClearTutorial : public QXContentsEventData {
public:
    QXContentsEventData_Res_ClearTutorial() : QXContentsEventData(ContentsEventType::ClearTutorial) {}

    uint32_t TutorialUID = 0;
};
