/*
 * Maps an item type to a new record of the matching class, with its fields at their defaults.
 */
#include "meta/category/item/QXItemDataFactory.h"

#include "meta/category/item/QXItemData_Hint.h"
#include "meta/category/item/QXItemData_Money.h"

std::unique_ptr<QXItemData> QXItemDataFactory::Create(ItemType type) {
    switch (type) {
    case ItemType::Money:
        return std::make_unique<QXItemData_Money>();
    case ItemType::Hint:
        return std::make_unique<QXItemData_Hint>();
    // None and MaxCount end up here.
    default:
        return nullptr;
    }
}
