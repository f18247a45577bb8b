#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_ClearNormalStage.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearNormalStage.h"
