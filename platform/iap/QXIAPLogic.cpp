#include "platform/iap/QXIAPLogic.h"

void QXIAPLogic::OpenGoldShop() {}
