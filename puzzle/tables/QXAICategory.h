/*
 * Keeps AI records in a map and finds them by id.
 */
#pragma once

#include "puzzle/tables/QXAIData.h"
#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXTagMap.h"

#include <cstdint>
#include <string>

class QXAICategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXAICategory)

public:
    QXAICategory() = default;
    explicit QXAICategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    // None for an unknown id.
    QXAIData* GetData(uint32_t uid) const { return Datas.Find(uid); }

    // Keyed by the type of QXAIData::UID. GetData is const yet hands out a mutable record from
    // here.
    QXTag::QXTagMap<uint32_t, QXAIData> Datas;
};
