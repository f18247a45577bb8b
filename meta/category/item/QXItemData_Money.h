/*
 * Adds nothing to QXItemData but the Money item type.
 */
#pragma once

#include "meta/category/item/QXItemData.h"

class QXItemData_Money : public QXItemData {
    QX_TAG_RECORD(QXItemData_Money)

public:
    ItemType GetItemType() const override { return ItemType::Money; }
};
