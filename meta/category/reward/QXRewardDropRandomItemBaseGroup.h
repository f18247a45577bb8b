/*
 * Owns a list of drop entries through base pointers, so one group can mix entry kinds.
 */
#pragma once

#include "meta/category/reward/QXRewardDropRandomItemBase.h"
#include "tagdata/core/QXTagData.h"

#include <memory>
#include <vector>

class QXRewardDropRandomItemBaseGroup : public QXTag::QXTagData {
    QX_TAG_RECORD(QXRewardDropRandomItemBaseGroup)

public:
    std::vector<std::unique_ptr<QXRewardDropRandomItemBase>> Datas;
};
