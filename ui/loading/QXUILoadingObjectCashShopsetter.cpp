#include "ui/loading/QXUILoadingObjectCashShopsetter.h"

#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXUILoadingObjectCashShopsetter);
