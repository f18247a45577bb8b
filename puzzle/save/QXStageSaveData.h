#pragma once

#include "puzzle/save/QXStageSaveBlockData.h"
#include "puzzle/save/QXStageSaveCellData.h"
#include "puzzle/save/QXStageSaveCommandData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

// A stage in progress, as it is kept across leaving the stage and quitting.
class QXStageSaveData {
public:
    // Leaves the counters, the first match and the seed: a cleared record is
    // recognised by its stage UID 0 alone and never restored.
    void Clear();

    bool IsBanner = false;
    uint32_t StageMapUID = 0;
    int32_t InitBoardCrc = 0;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int BoardSizeX = 0;
    int BoardSizeY = 0;
    int SnapSize = 0;
    int SnapCountSpace = 0;
    int SnapCountBoard = 0;
    int SpaceSizeX = 0;
    int SpaceSizeY = 0;
    int PlayingTime = 0;
    int TotalMoveCount = 0;
    int TotalRotateCount = 0;
    int UseHintCount = 0;
    int FirstExactlyMatchBlockID = 0;
    int InitRandomSeed = 0;
    std::vector<QXStageSaveBlockData> SaveBlockDataList;
    std::vector<QXStageSaveCellData> SaveCellDataList;
    std::vector<QXStageSaveCommandData> SaveCommandDataList;
};

// Written with the members in field order; read by name, an absent member
// keeping its value.
void to_json(nlohmann::ordered_json& json, const QXStageSaveData& record);
void from_json(const nlohmann::json& json, QXStageSaveData& record);
