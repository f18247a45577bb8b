#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_ClearHardStage.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearHardStage.h"
