/*
 * Req record with no data beyond the CreateAccount type it sets.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

class QXContentsEventData_Req_CreateAccount : public QXContentsEventData {
public:
    QXContentsEventData_Req_CreateAccount() : QXContentsEventData(ContentsEventType::CreateAccount) {}
};
