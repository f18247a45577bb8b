#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_DailyReward.h"
#include "meta/contents/records/QXContentsEventData_Res_DailyReward.h"
