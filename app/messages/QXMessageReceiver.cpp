/*
 * Passes registrations to the delivery in ms_Instance and does nothing while no delivery is set
 * there.
 */
#include "app/messages/QXMessageReceiver.h"

#include "app/messages/QXMessageDelivery.h"

void QXMessageReceiver::RegistReceiver(int id) {
    if (ms_Instance != nullptr) {
        ms_Instance->Regist(id, this);
    }
}

void QXMessageReceiver::UnregistReceiver(int id) {
    if (ms_Instance != nullptr) {
        ms_Instance->Unregist(id, this);
    }
}
