/*
 * Declares a tag category that keeps sound records in a map under uint32_t keys and can pass a
 * name to its base.
 */
#pragma once

#include "app/sound/QXSoundData.h"
#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXTagMap.h"

#include <cstdint>
#include <string>

class QXSoundCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXSoundCategory)

public:
    QXSoundCategory() = default;
    explicit QXSoundCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    QXTag::QXTagMap<uint32_t, QXSoundData> Datas;
};
