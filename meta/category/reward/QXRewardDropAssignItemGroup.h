/*
 * Owns the assign items of one group; a QXRewardDropAssign in turn owns the groups.
 */
#pragma once

#include "meta/category/reward/QXRewardDropAssignItem.h"
#include "tagdata/core/QXTagData.h"

#include <memory>
#include <vector>

class QXRewardDropAssignItemGroup : public QXTag::QXTagData {
    QX_TAG_RECORD(QXRewardDropAssignItemGroup)

public:
    std::vector<std::unique_ptr<QXRewardDropAssignItem>> Datas;
};
