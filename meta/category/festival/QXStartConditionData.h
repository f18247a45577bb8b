/*
 * Two unsigned condition values, both 0 until they are filled in.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXStartConditionData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXStartConditionData)

public:
    uint32_t StartConditionValue1 = 0;
    uint32_t StartConditionValue2 = 0;
};
