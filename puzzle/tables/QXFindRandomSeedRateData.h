/*
 * Pairs a whole-number value with a minimum and maximum rate.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXFindRandomSeedRateData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXFindRandomSeedRateData)

public:
    int32_t Value = 0;
    float MinRate = 0.0f;
    float MaxRate = 0.0f;
};
