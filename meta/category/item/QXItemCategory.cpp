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
