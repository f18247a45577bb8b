/*
 * Pairs a stage level with a list of boss event theme UIDs.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <vector>

class QXBossEventThemeGroup : public QXTag::QXTagData {
    QX_TAG_RECORD(QXBossEventThemeGroup)

public:
    int32_t ClearStageLevel = 0;
    std::vector<uint32_t> BossEventThemeUIDList;
};
