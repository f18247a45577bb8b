/*
 * One field entry of the data set, which QXFieldCategory finds by its level within a type's list.
 */
#pragma once

#include "screens/field/data/QXFieldTypeTagEnum.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXFieldData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXFieldData)

public:
    uint32_t UID = 0;
    int32_t Level = 0;
    uint32_t StageMapUID = 0;
    QXFieldType FieldType = QXFieldType::Normal;
};
