#pragma once

#include "app/messages/QXMessagePacket.h"

#include <memory>

class QXMessageReceiverObject;

// The app-wide message bus: the delivery held by SGT. Every call does nothing
// while that delivery does not exist (a packet sent then is dropped).
class QXMessage {
public:
    static void Send(std::shared_ptr<const QXMessagePacket> packet, float delay = 0.0f);
    static void SendImmediate(std::shared_ptr<const QXMessagePacket> packet);
    static void Regist(int id, QXMessageReceiverObject* receiver);
    static void Unregist(int id, QXMessageReceiverObject* receiver);
};
