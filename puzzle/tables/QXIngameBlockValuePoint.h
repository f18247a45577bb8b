/*
 * Holds a point value with two flags, which start out different.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXIngameBlockValuePoint : public QXTag::QXTagData {
    QX_TAG_RECORD(QXIngameBlockValuePoint)

public:
    bool IsCurrUserArea = true;
    bool IncludeUnbeatable = false;
    int32_t Point = 0;
};
