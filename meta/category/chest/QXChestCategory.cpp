#include "meta/category/chest/QXChestCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXChestCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXChestCategory>("QXChestCategory", "ChestCategory", TagType::Category)
            .Member("StarChestList", &QXChestCategory::StarChestList)
            .Done());
    return data;
}
