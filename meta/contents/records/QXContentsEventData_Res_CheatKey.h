/*
 * Res record of CheatKey; Value01 is signed and 64 bits wide here, but unsigned and 32 bits in the
 * Req record.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"
#include "meta/contents/QXContentsEventEnums.h"

#include <cstdint>

class QXContentsEventData_Res_CheatKey : public QXContentsEventData {
public:
    QXContentsEventData_Res_CheatKey() : QXContentsEventData(ContentsEventType::CheatKey) {}

    ContentsCheatKeyType CheatKeyType = ContentsCheatKeyType::AddHint;
    int64_t Value01 = 0;
    int32_t HintCount = 0;
};
