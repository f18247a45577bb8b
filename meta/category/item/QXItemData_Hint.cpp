/*
 * Adds no fields of its own; Derives takes QXItemData's description, which that call builds first
 * if needed.
 */
#include "meta/category/item/QXItemData_Hint.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXItemData_Hint::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXItemData_Hint>("QXItemData_Hint", "ItemData_Hint")
            .Derives(QXItemData::StaticTagClass())
            .Done());
    return data;
}
