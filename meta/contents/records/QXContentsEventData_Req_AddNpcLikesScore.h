/*
 * Req record with no data beyond the AddNpcLikesScore type its constructor sets.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

class QXContentsEventData_Req_AddNpcLikesScore : public QXContentsEventData {
public:
    QXContentsEventData_Req_AddNpcLikesScore() : QXContentsEventData(ContentsEventType::AddNpcLikesScore) {}
};
