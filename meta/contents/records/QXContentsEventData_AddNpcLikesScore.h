#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_AddNpcLikesScore.h"
#include "meta/contents/records/QXContentsEventData_Res_AddNpcLikesScore.h"
