/*
 * Category of drop tables keyed by UID, held as base records so assign and random tables share one
 * map.
 */
#pragma once

#include <vector>

#include "meta/category/reward/QXRewardDropBase.h"
#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXTagMap.h"

#include <cstdint>
#include <string>

class QXRewardDropCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXRewardDropCategory)

public:
    QXRewardDropCategory() = default;
    explicit QXRewardDropCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    QXTag::QXTagMap<uint32_t, QXRewardDropBase> Datas;

public:
    /* Looks up by map key, not by the record's own UID field. */
    const QXRewardDropBase* GetData(uint32_t uid) const { return Datas.Find(uid); }
    std::vector<uint32_t> GetAllUIDs() const;
};
