/*
 * Ties the lock count to a component's enabled state, so several enabled at once hold one lock
 * each.
 */
#include "platform/push/QXLocalPushRegisterLocker.h"

#include "platform/push/QXLocalPushRegister.h"

void QXLocalPushRegisterLocker::OnEnable() {
    QXLocalPushRegister::Lock();
}

void QXLocalPushRegisterLocker::OnDisable() {
    QXLocalPushRegister::Unlock();
}
