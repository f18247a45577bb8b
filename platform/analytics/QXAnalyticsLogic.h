#pragma once

#include "meta/category/QXFieldType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds the typed analytics events of hints and stage results.
class QXAnalyticsLogic {
public:
    static void LogHintEarned(int32_t rewardAmount, int32_t totalAmount, std::string_view place,
                              int32_t fieldLevel);
    static void LogHintUsed(int32_t usedAmount, int32_t totalAmount, std::string_view place,
                            int32_t fieldLevel);
    static void LogStageResult(QXFieldType fieldType, bool cleared, int32_t fieldLevel, int32_t moveCount,
                               int32_t rotateCount, int32_t playSeconds, int32_t hintsUsed,
                               int32_t firstMatchedTileId, const std::vector<int32_t>& mostMovedTileIds,
                               const std::vector<int32_t>& mostRotatedTileIds);

    // The value in decimal, zero-padded to at least `digits` digits.
    static std::string Padded(int64_t value, int digits);
};
