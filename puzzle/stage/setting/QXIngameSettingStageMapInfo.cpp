#include "puzzle/stage/setting/QXIngameSettingStageMapInfo.h"

int32_t QXIngameSettingStageMapInfo::CalcBoardCrc() const {
    // Unsigned arithmetic wraps by definition; the stored value is its 32-bit signed reading.
    uint32_t sum = 0;
    for (const QXIngameSettingBlockInfo& block : BlockInfoList) {
        sum += static_cast<uint32_t>(block.GetX());
        sum += static_cast<uint32_t>(block.GetY());
        sum += static_cast<uint32_t>(block.GetKindType());
        sum += static_cast<uint32_t>(block.GetRotateType());
        sum += block.GetIsStatic() ? 1U : 0U;
        sum += block.GetIsRandomRotate() ? 1U : 0U;
    }
    return static_cast<int32_t>(sum);
}
