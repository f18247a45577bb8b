/*
 * Holds a bot's name, its translation id and a value.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>

class QXBotData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXBotData)

public:
    std::string Name;
    uint32_t NameUID = 0;
    int32_t Value = 0;
};
