#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_BuyTile.h"
#include "meta/contents/records/QXContentsEventData_Res_BuyTile.h"
