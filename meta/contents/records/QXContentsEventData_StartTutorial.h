#pragma once

// Both records of the event.
#include "meta/contents/records/QXContentsEventData_Req_StartTutorial.h"
#include "meta/contents/records/QXContentsEventData_Res_StartTutorial.h"
