/*
 * A loading text on its own, without the stage conditions of QXLoadingData.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>

class QXLoadingDescriptionData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXLoadingDescriptionData)

public:
    std::string LoadingDescription;
    uint32_t LoadingDescriptionUID = 0;
};
