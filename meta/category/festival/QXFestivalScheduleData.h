/*
 * One schedule, which refers to festivals by UID and does not own them.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <vector>

class QXFestivalScheduleData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXFestivalScheduleData)

public:
    /* A new record starts at 3, 12, 2 and 12, not zeros. */
    int32_t TotalDurationDay = 3;
    int32_t EnableJoinTime = 12;
    int32_t FestivalDurationDay = 2;
    int32_t ResultRemainTime = 12;
    std::vector<uint32_t> FestivalRefUIDList;
};
