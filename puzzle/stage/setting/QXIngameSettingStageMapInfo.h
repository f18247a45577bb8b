#pragma once

#include "puzzle/stage/setting/QXIngameSettingBlockInfo.h"

#include <cstdint>
#include <vector>

// The board layout of the stage being started. The defaults are what a field
// entry whose stage record is missing plays.
class QXIngameSettingStageMapInfo {
public:
    // The layout sum a progress record carries, so that a stage edited after the
    // save is recognised. The new-kind marks are left out: they change between
    // two entries of the same stage without changing its layout.
    int32_t CalcBoardCrc() const;

    uint32_t StageMapUID = 0;
    int BorderSizeX = 8;
    int BorderSizeY = 8;
    int RandomSeed = 0;
    int SnapSize = 0;
    int UseSnapCount_Space = 0;
    int UseSnapCount_Board = 0;
    std::vector<QXIngameSettingBlockInfo> BlockInfoList;
};
