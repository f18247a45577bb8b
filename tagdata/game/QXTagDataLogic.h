#pragma once

#include <cstdint>

class QXFieldData;
class QXItemData;
class QXStageData;

namespace QXTag {

// Questions about the bound tables; each answers "nothing" (0 or none) while
// the table it reads is not bound.
class QXTagDataLogic {
public:
    // CRC-32 of the stage's tiles, 7 bytes per tile; throws std::out_of_range for
    // a value that does not fit a byte.
    static uint32_t StageLayoutCrc(const QXStageData* stage);

    static uint32_t GetAssignedRewardItemUid(uint32_t rewardDropUid);
    static int32_t GetAssignedRewardItemCount(uint32_t rewardDropUid);
    static const QXItemData* GetAssignedRewardItem(uint32_t rewardDropUid);

    static uint32_t GetStageMapUid(const QXFieldData& field);
    static int32_t GetLastNormalFieldLevel();
    static int32_t GetLastHardFieldLevel();
    static int32_t GetLastDailyFieldLevel();
    static int32_t GetLastDailyRandomFieldLevel();

    // The index is clamped into the list; 0 for an empty list.
    static int32_t GetMyParkTileBuyStarCount(int32_t index);
};

} // namespace QXTag
