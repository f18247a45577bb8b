/*
 * Like the hint item, registers only its class names and takes its fields from QXItemData's
 * description through Derives.
 */
#include "meta/category/item/QXItemData_Money.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXItemData_Money::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXItemData_Money>("QXItemData_Money", "ItemData_Money")
            .Derives(QXItemData::StaticTagClass())
            .Done());
    return data;
}
