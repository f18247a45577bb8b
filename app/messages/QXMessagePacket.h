#pragma once

#include "app/messages/MsgType.h"

#include <cstdint>

// The base record of every packet on the message bus; the class of a packet
// fixes its id. Packets travel as std::shared_ptr made from their own class, so
// the base needs no virtual destructor and is never deleted through itself.
class QXMessagePacket {
public:
    explicit QXMessagePacket(std::int32_t messageId) : MessageID(messageId) {}
    explicit QXMessagePacket(QXMessagePack::MsgType type) : MessageID(QXMessagePack::ToId(type)) {}

    std::int32_t MessageID;

protected:
    ~QXMessagePacket() = default;
    QXMessagePacket(const QXMessagePacket&) = default;
    QXMessagePacket& operator=(const QXMessagePacket&) = default;
};
