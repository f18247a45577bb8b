#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_ClearDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearDailyStage.h"
