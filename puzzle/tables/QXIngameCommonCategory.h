/*
 * Holds one setting, the replay command limit, directly on the category.
 */
#pragma once

#include "tagdata/core/QXTagCategoryData.h"

#include <cstdint>
#include <string>

class QXIngameCommonCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXIngameCommonCategory)

public:
    QXIngameCommonCategory() = default;
    explicit QXIngameCommonCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    /* Stays at 500 unless loading or code assigns another value. */
    int32_t MaxIngameReplayCommandCount = 500;
};
