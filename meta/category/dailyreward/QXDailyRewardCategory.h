#pragma once

#include "meta/category/dailyreward/QXDailyRewardData.h"
#include "tagdata/core/QXTagCategoryData.h"

#include <memory>
#include <string>
#include <vector>

class QXDailyRewardCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXDailyRewardCategory)

public:
    QXDailyRewardCategory() = default;
    explicit QXDailyRewardCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    std::vector<std::unique_ptr<QXDailyRewardData>> RewardList;

public:
    // An index outside the list gives the first entry; an empty list has none.
    const QXDailyRewardData* GetRewardData(int index) const;
};
