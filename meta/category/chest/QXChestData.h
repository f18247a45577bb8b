/*
 * Holds one chest's plain values; QXChestCategory compares OpenAccumUseStarCount with the player's
 * count and finds entries by UID.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>
#include <vector>

class QXChestData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXChestData)

public:
    uint32_t UID = 0;
    std::string NameForTool;
    std::vector<uint32_t> RewardList;
    int32_t OpenAccumUseStarCount = 0;
    int32_t MaxStarCount = 0;
};
