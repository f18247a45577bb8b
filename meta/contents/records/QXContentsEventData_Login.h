#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_Login.h"
#include "meta/contents/records/QXContentsEventData_Res_Login.h"
