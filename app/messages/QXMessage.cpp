/*
 * Looks up the shared delivery on every call and forwards to it, keeping no pointer between calls.
 * Send only queues the packet for a later flush, while SendImmediate queues and flushes in one
 * call.
 */
#include "app/messages/QXMessage.h"

#include "app/messages/QXMessageDelivery.h"
#include "app/single/SGT.h"

#include <utility>

namespace {
QXMessageDelivery* AppDelivery() {
    return Module::SGT<QXMessageDelivery>::Instance();
}
} // namespace

void QXMessage::Send(std::shared_ptr<const QXMessagePacket> packet, float delay) {
    if (QXMessageDelivery* delivery = AppDelivery(); delivery != nullptr) {
        delivery->Send(std::move(packet), delay);
    }
}

void QXMessage::SendImmediate(std::shared_ptr<const QXMessagePacket> packet) {
    if (QXMessageDelivery* delivery = AppDelivery(); delivery != nullptr) {
        delivery->Send(std::move(packet));
        // Other packets that are due go out too. Called from a receiver during a flush, this only
        // asks for another round.
        delivery->Flush();
    }
}

void QXMessage::Regist(int id, QXMessageReceiverObject* receiver) {
    if (QXMessageDelivery* delivery = AppDelivery(); delivery != nullptr) {
        delivery->Regist(id, receiver);
    }
}

void QXMessage::Unregist(int id, QXMessageReceiverObject* receiver) {
    if (QXMessageDelivery* delivery = AppDelivery(); delivery != nullptr) {
        delivery->Unregist(id, receiver);
    }
}
