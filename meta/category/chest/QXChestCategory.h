#pragma once

#include "meta/category/chest/QXChestData.h"
#include "tagdata/core/QXTagCategoryData.h"

#include <memory>
#include <string>
#include <vector>

class QXChestCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXChestCategory)

public:
    QXChestCategory() = default;
    explicit QXChestCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    std::vector<std::unique_ptr<QXChestData>> StarChestList;

public:
    const QXChestData* GetData(uint32_t uid) const;
    // The last chest opened by the count; below every threshold, the last of the list.
    const QXChestData* GetChestByStarCount(int32_t starCount) const;
};
