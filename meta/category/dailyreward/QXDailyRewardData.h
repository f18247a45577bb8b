/*
 * Pairs a reward's id with its rate, both zero until filled.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXDailyRewardData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXDailyRewardData)

public:
    float Rate = 0.0f;
    uint32_t RewardID = 0;
};
