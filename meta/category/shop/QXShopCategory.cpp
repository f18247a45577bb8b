#include "meta/category/shop/QXShopCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXShopCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXShopCategory>("QXShopCategory", "ShopCategory", TagType::Category)
            .Member("Datas", &QXShopCategory::Datas)
            .Done());
    return data;
}
