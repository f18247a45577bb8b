/*
 * Common base of the item records: shared fields plus a virtual type for subclasses to answer.
 */
#pragma once

#include "meta/category/item/ItemType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>

class QXItemData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXItemData)

public:
    uint32_t UID = 0;
    std::string Name;
    uint32_t NameUID = 0;
    std::string Description;
    uint32_t DescriptionUID = 0;
    std::string IconAtlas;
    std::string IconSprite;
    int32_t StackCount = 0;
    int32_t PriceSellCash = 0;

    /* A subclass without an override is listed under None by QXItemCategory::GetItemsByType. */
    virtual ItemType GetItemType() const { return ItemType::None; }
};
