/*
 * One item, referred to by UID, and its count.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXInitGiveItemData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXInitGiveItemData)

public:
    uint32_t ItemLinkUID = 0;
    int32_t Count = 0;
};
