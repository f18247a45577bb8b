/*
 * Res record with no data; it has the same event type as its Req record.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

class QXContentsEventData_Res_AddNpcLikesCount : public QXContentsEventData {
public:
    QXContentsEventData_Res_AddNpcLikesCount() : QXContentsEventData(ContentsEventType::AddNpcLikesCount) {}
};
