#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_ClearTutorial.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearTutorial.h"
