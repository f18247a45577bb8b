#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_EnterDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Res_EnterDailyStage.h"
