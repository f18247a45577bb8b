#pragma once

#include "meta/category/item/QXItemData.h"
#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXTagMap.h"

#include <cstdint>
#include <string>
#include <vector>

class QXItemCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXItemCategory)

public:
    QXItemCategory() = default;
    explicit QXItemCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    QXTag::QXTagMap<uint32_t, QXItemData> Datas;

public:
    const QXItemData* GetItemData(uint32_t uid) const { return Datas.Find(uid); }
    // Items of the type, in table order.
    std::vector<const QXItemData*> GetItemsByType(ItemType type) const;
    // Adds them to the given list after what it already holds.
    void GetItemsByType(ItemType type, std::vector<const QXItemData*>& items) const;
};
