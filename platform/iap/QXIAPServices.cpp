#include "platform/iap/QXIAPServices.h"

QXIAPServices& QXIAPServices::Get() {
    static QXIAPServices services;
    return services;
}
