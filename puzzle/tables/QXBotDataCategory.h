/*
 * Keeps bot records in an owned list, not an id map.
 */
#pragma once

#include "puzzle/tables/QXBotData.h"
#include "tagdata/core/QXTagCategoryData.h"

#include <memory>
#include <string>
#include <vector>

class QXBotDataCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXBotDataCategory)

public:
    /* Supplies a fixed name when the caller gives none. */
    QXBotDataCategory() : QXTagCategoryData("BotDataCategory") {}
    explicit QXBotDataCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    std::vector<std::unique_ptr<QXBotData>> BotDataList;
};
