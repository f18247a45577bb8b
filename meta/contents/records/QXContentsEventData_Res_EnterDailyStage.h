/*
 * Res record of EnterDailyStage: unlike its Req record, it has a field type, which is Normal until
 * set.
 */
#pragma once

#include "meta/category/QXFieldType.h"
#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Res_EnterDailyStage : public QXContentsEventData {
public:
    QXContentsEventData_Res_EnterDailyStage() : QXContentsEventData(ContentsEventType::EnterDailyStage) {}

    QXFieldType FieldType = QXFieldType::Normal;
    int32_t FieldLevel = 0;
};
