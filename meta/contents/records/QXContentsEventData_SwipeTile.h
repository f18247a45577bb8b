#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_SwipeTile.h"
#include "meta/contents/records/QXContentsEventData_Res_SwipeTile.h"
