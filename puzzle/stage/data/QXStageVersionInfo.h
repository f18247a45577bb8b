/*
 * Holds one data version with the time and app version of its latest stamp.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>

class QXStageVersionInfo : public QXTag::QXTagData {
    QX_TAG_RECORD(QXStageVersionInfo)

public:
    int32_t Version = 0;
    int64_t SaveDateTimeSec = 0;
    std::string AppVersionText;
};
