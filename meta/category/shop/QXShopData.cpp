#include "meta/category/shop/QXShopData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXShopData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXShopData>("QXShopData", "ShopData")
                                                 .Member("UID", &QXShopData::UID, TagType::UniqueID)
                                                 .Member("ShopType", &QXShopData::ShopType)
                                                 .Member("ShopItemDatas", &QXShopData::ShopItemDatas)
                                                 .Done());
    return data;
}
