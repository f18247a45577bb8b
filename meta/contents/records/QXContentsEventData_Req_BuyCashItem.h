/*
 * Req record of BuyCashItem: it names the shop, the item and the product, and carries the receipt,
 * signature and payload as text.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>
#include <string>

class QXContentsEventData_Req_BuyCashItem : public QXContentsEventData {
public:
    QXContentsEventData_Req_BuyCashItem() : QXContentsEventData(ContentsEventType::BuyCashItem) {}

    uint32_t ShopUID = 0;
    uint32_t ShopItemUID = 0;
    std::string ProductID;
    std::string Receipt;
    int32_t ProductType = 0;
    std::string Signature;
    int32_t OSType = 0;
    std::string PayloadJson;
};
