#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_UseHint.h"
#include "meta/contents/records/QXContentsEventData_Res_UseHint.h"
