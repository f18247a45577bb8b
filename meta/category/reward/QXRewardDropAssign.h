/*
 * Drop table made of assign groups, which it owns.
 */
#pragma once

#include "meta/category/reward/QXRewardDropAssignItemGroup.h"
#include "meta/category/reward/QXRewardDropBase.h"

#include <memory>
#include <vector>

class QXRewardDropAssign : public QXRewardDropBase {
    QX_TAG_RECORD(QXRewardDropAssign)

public:
    std::vector<std::unique_ptr<QXRewardDropAssignItemGroup>> Datas;

    /* Must agree with QXRewardDropFactory::Create, which builds this class for Assign. */
    RandomDropType GetDropType() const override { return RandomDropType::Assign; }
};
