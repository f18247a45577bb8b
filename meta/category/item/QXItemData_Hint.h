/*
 * Item record that differs from QXItemData only in its type.
 */
#pragma once

#include "meta/category/item/QXItemData.h"

class QXItemData_Hint : public QXItemData {
    QX_TAG_RECORD(QXItemData_Hint)

public:
    ItemType GetItemType() const override { return ItemType::Hint; }
};
