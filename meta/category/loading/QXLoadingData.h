/*
 * One loading screen entry with the stage and levels it is meant for.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>
#include <vector>

class QXLoadingData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXLoadingData)

public:
    uint32_t TargetStageID = 0;
    /* Separate from the end list below; the record does not tie their lengths together. */
    std::vector<int32_t> RangeStartStageLevelList;
    std::vector<int32_t> RangeEndStageLevelList;
    std::string LoadingDescription;
    uint32_t LoadingDescriptionUID = 0;
    std::string LoadingPrefab;
    bool IsCashShopLoading = false;
};
