#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_RestoreCashItem.h"
#include "meta/contents/records/QXContentsEventData_Res_RestoreCashItem.h"
