#pragma once

#include "meta/category/reward/QXRewardDropAssignItem.h"
#include "meta/category/reward/QXRewardDropAssignItemGroup.h"
#include "meta/category/reward/QXRewardDropBase.h"
#include "meta/category/reward/QXRewardDropRandomItemBase.h"
#include "meta/category/reward/QXRewardDropRandomItemBaseGroup.h"
#include "meta/category/reward/RandomDropItemType.h"
#include "meta/category/reward/RandomDropType.h"

#include <cstdint>
#include <memory>

// New, empty reward drop records, as the data editor adds them.
class QXRewardDropFactory {
public:
    // A table of the type with the UID and no groups; null for a type without a table class.
    static std::unique_ptr<QXRewardDropBase> Create(uint32_t uid, RandomDropType type);
    static std::unique_ptr<QXRewardDropRandomItemBaseGroup> CreateRandomGroup();
    static std::unique_ptr<QXRewardDropAssignItemGroup> CreateAssignGroup();
    static std::unique_ptr<QXRewardDropAssignItem> CreateAssignItem();
    // Null for None and any value outside the kinds.
    static std::unique_ptr<QXRewardDropRandomItemBase> CreateRandomItem(RandomDropItemType type);
};
