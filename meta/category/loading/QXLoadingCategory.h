/*
 * Keeps loading groups keyed by group type, with a separate list of default descriptions that
 * belongs to no group.
 */
#pragma once

#include "meta/category/loading/QXLoadingDescriptionData.h"
#include "meta/category/loading/QXLoadingGroupData.h"
#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXTagMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QXLoadingCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXLoadingCategory)

public:
    QXLoadingCategory() = default;
    explicit QXLoadingCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    QXTag::QXTagMap<int32_t, QXLoadingGroupData> Datas;
    /* Owned here; GetGroupData never looks at this list, so a caller that wants a default must
       read it itself. */
    std::vector<std::unique_ptr<QXLoadingDescriptionData>> DefaultDescriptionList;

public:
    const QXLoadingGroupData* GetGroupData(int32_t groupType) const { return Datas.Find(groupType); }
};
