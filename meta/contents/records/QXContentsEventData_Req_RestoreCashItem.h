/*
 * Req record of RestoreCashItem: a shop item ID and the receipt, which is empty until set.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>
#include <string>

class QXContentsEventData_Req_RestoreCashItem : public QXContentsEventData {
public:
    QXContentsEventData_Req_RestoreCashItem() : QXContentsEventData(ContentsEventType::RestoreCashItem) {}

    uint32_t ShopItemID = 0;
    std::string Receipt;
};
