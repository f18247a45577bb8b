/*
 * One roulette slot: a rate and two reward IDs, zero until filled.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXRouletteRewardData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXRouletteRewardData)

public:
    float Rate = 0.0f;
    uint32_t RewardID = 0;
    uint32_t ChangeRewardID = 0;
};
