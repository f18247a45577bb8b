/*
 * Owns the roulette's slots in list order, each slot being a separate reward record.
 */
#pragma once

#include "meta/category/roulette/QXRouletteRewardData.h"
#include "tagdata/core/QXTagCategoryData.h"

#include <memory>
#include <string>
#include <vector>

class QXRouletteCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXRouletteCategory)

public:
    QXRouletteCategory() = default;
    /* Takes the name by value and moves it into the base. */
    explicit QXRouletteCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    std::vector<std::unique_ptr<QXRouletteRewardData>> SlotDataList;
};
