#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_CreateAccount.h"
#include "meta/contents/records/QXContentsEventData_Res_CreateAccount.h"
