/*
 * Registers an item UID and a count as one entry, through a description built once on the first
 * call.
 */
#include "meta/category/item/QXInitGiveItemData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXInitGiveItemData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXInitGiveItemData>("QXInitGiveItemData", "InitGiveItemData")
            .Member("ItemLinkUID", &QXInitGiveItemData::ItemLinkUID)
            .Member("Count", &QXInitGiveItemData::Count)
            .Done());
    return data;
}
