#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_RotateTile.h"
#include "meta/contents/records/QXContentsEventData_Res_RotateTile.h"
