#pragma once

#include "engine/core/Component.h"

// Loading pictures that show the shop carry it; it acts on nothing.
class QXUILoadingObjectCashShopsetter : public eng::Component {};
