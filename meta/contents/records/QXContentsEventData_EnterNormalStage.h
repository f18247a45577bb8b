#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_EnterNormalStage.h"
#include "meta/contents/records/QXContentsEventData_Res_EnterNormalStage.h"
