#pragma once

#include "meta/category/shop/QXShopData.h"
#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXTagMap.h"

#include <cstdint>
#include <string>

class QXShopCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXShopCategory)

public:
    QXShopCategory() = default;
    explicit QXShopCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    QXTag::QXTagMap<uint32_t, QXShopData> Datas;
};
