/*
 * Passes registrations to the delivery given at construction; with a null one both calls do
 * nothing.
 */
#include "app/messages/QXMessageReceiverEx.h"

#include "app/messages/QXMessageDelivery.h"

void QXMessageReceiverEx::RegistReceiver(int id) {
    if (m_Delivery != nullptr) {
        m_Delivery->Regist(id, this);
    }
}

void QXMessageReceiverEx::UnregistReceiver(int id) {
    if (m_Delivery != nullptr) {
        m_Delivery->Unregist(id, this);
    }
}
