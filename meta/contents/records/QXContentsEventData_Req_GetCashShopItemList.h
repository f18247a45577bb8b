/*
 * Req record with no data beyond the GetCashShopItemList type its constructor sets.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

class QXContentsEventData_Req_GetCashShopItemList : public QXContentsEventData {
public:
    QXContentsEventData_Req_GetCashShopItemList()
        : QXContentsEventData(ContentsEventType::GetCashShopItemList) {}
};
