/*
 * Holds a single float rate as a tag record, 0 until filled.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

class QXAIBlockControlData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXAIBlockControlData)

public:
    float Rate = 0.0f;
};
