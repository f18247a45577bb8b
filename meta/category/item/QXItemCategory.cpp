/*
 * Describes the item table to the tag system and filters its records by item type.
 */
#include "meta/category/item/QXItemCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXItemCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXItemCategory>("QXItemCategory", "ItemCategory", TagType::Category)
            .Member("Datas", &QXItemCategory::Datas)
            .Done());
    return data;
}

// Starts from an empty list and leaves the filtering to the overload below, so no match gives an
// empty vector.
std::vector<const QXItemData*> QXItemCategory::GetItemsByType(ItemType type) const {
    std::vector<const QXItemData*> items;
    GetItemsByType(type, items);
    return items;
}

void QXItemCategory::GetItemsByType(ItemType type, std::vector<const QXItemData*>& items) const {
    for (const auto& [uid, item] : Datas) {
        // The virtual call lets each record's class decide its type; null records are skipped.
        if (item && item->GetItemType() == type) {
            items.push_back(item.get());
        }
    }
}
