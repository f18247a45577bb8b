/*
 * Pairs a stage level with a list of onecoin theme UIDs.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <vector>

class QXOnecoinThemeGroup : public QXTag::QXTagData {
    QX_TAG_RECORD(QXOnecoinThemeGroup)

public:
    int32_t ClearStageLevel = 0;
    std::vector<uint32_t> OnecoinThemeUIDList;
};
