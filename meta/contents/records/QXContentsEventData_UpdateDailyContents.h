#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_UpdateDailyContents.h"
#include "meta/contents/records/QXContentsEventData_Res_UpdateDailyContents.h"
