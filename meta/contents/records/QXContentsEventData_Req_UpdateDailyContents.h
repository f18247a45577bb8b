/*
 * Req record with no data beyond the UpdateDailyContents type its constructor sets.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

class QXContentsEventData_Req_UpdateDailyContents : public QXContentsEventData {
public:
    QXContentsEventData_Req_UpdateDailyContents()
        : QXContentsEventData(ContentsEventType::UpdateDailyContents) {}
};
