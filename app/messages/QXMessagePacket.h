#pragma once

#include "app/messages/MsgType.h"

#include <cstdint>

// The base record of every packet on the message bus; the class of a packet
// fixes its id. Any code may post a packet, so a receiver asks for the class it
// expects with As and ignores a packet whose class does not match its id.
class QXMessagePacket {
public:
    explicit QXMessagePacket(std::int32_t messageId) : MessageID(messageId) {}
    explicit QXMessagePacket(QXMessagePack::MsgType type) : MessageID(QXMessagePack::ToId(type)) {}

    // Null when the packet is not a T.
    template <typename T> const T* As() const { return dynamic_cast<const T*>(this); }

    std::int32_t MessageID;

protected:
    virtual ~QXMessagePacket() = default;
    QXMessagePacket(const QXMessagePacket&) = default;
    QXMessagePacket& operator=(const QXMessagePacket&) = default;
};
