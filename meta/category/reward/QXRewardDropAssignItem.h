/*
 * One entry of an assign group; it names its item by UID.
 */
#pragma once

#include "meta/category/reward/RewardPaymentsType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXRewardDropAssignItem : public QXTag::QXTagData {
    QX_TAG_RECORD(QXRewardDropAssignItem)

public:
    uint32_t ItemRefUID = 0;
    float Rate = 0.0f;
    int32_t MinCount = 0;
    int32_t MaxCount = 0;
    /* A new entry starts as Immediate, with rate and counts at zero. */
    RewardPaymentsType PaymentsType = RewardPaymentsType::Immediate;
};
