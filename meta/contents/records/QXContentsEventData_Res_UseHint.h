/*
 * Res record of UseHint: the hint count, next to the same field type and level as the Req record.
 */
#pragma once

#include "meta/category/QXFieldType.h"
#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Res_UseHint : public QXContentsEventData {
public:
    QXContentsEventData_Res_UseHint() : QXContentsEventData(ContentsEventType::UseHint) {}

    int32_t HintCount = 0;
    QXFieldType FieldType = QXFieldType::Normal;
    int32_t FieldLevel = 0;
};
