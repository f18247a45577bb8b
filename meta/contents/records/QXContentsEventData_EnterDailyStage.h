#pragma once

#include "meta/category/QXFieldType.h"
#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Req_EnterDailyStage : public QXContentsEventData {
public:
    QXContentsEventData_Req_EnterDailyStage() : QXContentsEventData(ContentsEventType::EnterDailyStage) {}

    int32_t FieldLevel = 0;
};

class QXContentsEventData_Res_EnterDailyStage : public QXContentsEventData {
public:
    QXContentsEventData_Res_EnterDailyStage() : QXContentsEventData(ContentsEventType::EnterDailyStage) {}

    QXFieldType FieldType = QXFieldType::Normal;
    int32_t FieldLevel = 0;
};
