#include "platform/push/QXLocalPushRegisterLocker.h"

#include "engine/templates/ComponentRegistry.h"
#include "platform/push/QXLocalPushRegister.h"

VORLA_COMPONENT(QXLocalPushRegisterLocker);

void QXLocalPushRegisterLocker::OnEnable() {
    QXLocalPushRegister::Lock();
}

void QXLocalPushRegisterLocker::OnDisable() {
    QXLocalPushRegister::Unlock();
}
