#include "ui/loading/QXUILoadingObjectCashShopsetter.h"
