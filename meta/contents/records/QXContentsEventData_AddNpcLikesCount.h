#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_AddNpcLikesCount.h"
#include "meta/contents/records/QXContentsEventData_Res_AddNpcLikesCount.h"
