/*
 * Plain record of a coordinate pair and a flag, listed by tutorial steps.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXTutorialFocusBlockData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXTutorialFocusBlockData)

public:
    int32_t CoordX = 0;
    int32_t CoordY = 0;
    bool IncludeCell = false;
};
