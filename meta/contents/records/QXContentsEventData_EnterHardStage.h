#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_EnterHardStage.h"
#include "meta/contents/records/QXContentsEventData_Res_EnterHardStage.h"
