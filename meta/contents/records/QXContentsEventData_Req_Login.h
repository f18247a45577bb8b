/*
 * Req record with no data beyond the Login type it sets.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

class QXContentsEventData_Req_Login : public QXContentsEventData {
public:
    QXContentsEventData_Req_Login() : QXContentsEventData(ContentsEventType::Login) {}
};
