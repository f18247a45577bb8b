/*
 * Req record with no data beyond the AddNpcLikesCount type its constructor sets.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

class QXContentsEventData_Req_AddNpcLikesCount : public QXContentsEventData {
public:
    QXContentsEventData_Req_AddNpcLikesCount() : QXContentsEventData(ContentsEventType::AddNpcLikesCount) {}
};
