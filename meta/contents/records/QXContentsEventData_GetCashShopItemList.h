#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_GetCashShopItemList.h"
#include "meta/contents/records/QXContentsEventData_Res_GetCashShopItemList.h"
