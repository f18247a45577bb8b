/*
 * Req record of UseHint: a field level and its field type, which reads as Normal when left unset.
 */
#pragma once

#include "meta/category/QXFieldType.h"
#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Req_UseHint : public QXContentsEventData {
public:
    QXContentsEventData_Req_UseHint() : QXContentsEventData(ContentsEventType::UseHint) {}

    QXFieldType FieldType = QXFieldType::Normal;
    int32_t FieldLevel = 0;
};
