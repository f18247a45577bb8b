/*
 * Req record of CheatKey: two unsigned values and a cheat type, which reads as AddHint when left
 * unset.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"
#include "meta/contents/QXContentsEventEnums.h"

#include <cstdint>

class QXContentsEventData_Req_CheatKey : public QXContentsEventData {
public:
    QXContentsEventData_Req_CheatKey() : QXContentsEventData(ContentsEventType::CheatKey) {}

    ContentsCheatKeyType CheatKeyType = ContentsCheatKeyType::AddHint;
    uint32_t Value01 = 0;
    uint32_t Value02 = 0;
};
