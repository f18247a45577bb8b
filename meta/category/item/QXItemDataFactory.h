#pragma once

#include "meta/category/item/ItemType.h"
#include "meta/category/item/QXItemData.h"

#include <memory>

// New item records of a type, as the data editor adds them.
class QXItemDataFactory {
public:
    // Null for a type that has no item class.
    static std::unique_ptr<QXItemData> Create(ItemType type);
};
