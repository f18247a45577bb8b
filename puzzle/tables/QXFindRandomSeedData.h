/*
 * Holds the counts, seed range and result limits of a random seed search.
 */
#pragma once

#include "puzzle/tables/QXFindRandomSeedRateData.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <memory>
#include <vector>

class QXFindRandomSeedData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXFindRandomSeedData)

public:
    int32_t TestCount = 100;
    int32_t FindCount = 10;
    int32_t MinimumRandomSeed = 1;
    /* The largest int32_t, so adding 1 to it in that type overflows. */
    int32_t MaximumRandomSeed = 2147483647;
    float ClearRateMin = 0.0f;
    float ClearRateMax = 1.0f;
    /* Both ends start at 0, unlike the clear rate's 0 to 1. */
    float WinComboPerTurnCountMin = 0.0f;
    float WinComboPerTurnCountMax = 0.0f;
    float ShuffleAverageCountMin = 0.0f;
    float ShuffleAverageCountMax = 0.0f;
    std::vector<std::unique_ptr<QXFindRandomSeedRateData>> WinRemainMoveTurnRateList;
    std::vector<std::unique_ptr<QXFindRandomSeedRateData>> LoseRemainMissionCountRateList;
};
