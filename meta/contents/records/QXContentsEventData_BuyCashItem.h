#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_BuyCashItem.h"
#include "meta/contents/records/QXContentsEventData_Res_BuyCashItem.h"
