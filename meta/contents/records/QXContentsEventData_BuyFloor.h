#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_BuyFloor.h"
#include "meta/contents/records/QXContentsEventData_Res_BuyFloor.h"
