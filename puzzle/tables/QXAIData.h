/*
 * Holds one AI's id, name, miss rate and block-control list.
 */
#pragma once

#include "puzzle/tables/QXAIBlockControlData.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QXAIData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXAIData)

public:
    uint32_t UID = 0;
    std::string Name;
    float MissRate = 0.0f;
    /* Owned through unique_ptr, so the record cannot be copied. */
    std::vector<std::unique_ptr<QXAIBlockControlData>> AIBlockControlDataList;
};
