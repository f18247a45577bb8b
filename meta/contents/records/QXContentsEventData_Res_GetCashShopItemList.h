/*
 * Res record of GetCashShopItemList: a list of unsigned 32-bit numbers, empty until it is filled.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>
#include <vector>

class QXContentsEventData_Res_GetCashShopItemList : public QXContentsEventData {
public:
    QXContentsEventData_Res_GetCashShopItemList()
        : QXContentsEventData(ContentsEventType::GetCashShopItemList) {}

    std::vector<uint32_t> CashShopItemList;
};
