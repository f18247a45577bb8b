/*
 * Res record of CreateAccount, carrying one text ID that is empty until set.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <string>

class QXContentsEventData_Res_CreateAccount : public QXContentsEventData {
public:
    QXContentsEventData_Res_CreateAccount() : QXContentsEventData(ContentsEventType::CreateAccount) {}

    std::string ID;
};
