/*
 * Ties a score range, given by Min and Max, to a reward UID.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXFestivalScoreClassData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXFestivalScoreClassData)

public:
    int32_t Class = 0;
    int32_t Min = 0;
    int32_t Max = 0;
    uint32_t RewardUID = 0;
};
