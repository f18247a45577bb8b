#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_CheatKey.h"
#include "meta/contents/records/QXContentsEventData_Res_CheatKey.h"
