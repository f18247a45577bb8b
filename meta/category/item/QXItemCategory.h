#pragma once

#include "meta/category/item/QXItemData.h"
#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXTagMap.h"

#include <cstdint>
#include <string>

class QXItemCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXItemCategory)

public:
    QXItemCategory() = default;
    explicit QXItemCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    QXTag::QXTagMap<uint32_t, QXItemData> Datas;

public:
    const QXItemData* GetItemData(uint32_t uid) const { return Datas.Find(uid); }
};
