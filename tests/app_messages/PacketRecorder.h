#pragma once

#include "app/messages/QXMessage.h"
#include "app/messages/QXMessagePacket.h"
#include "app/messages/QXMessageReceiverObject.h"

#include <vector>

// Keeps a copy of every packet of one kind that the app's message bus delivers.
template <typename Packet> class PacketRecorder : public QXMessageReceiverObject {
public:
    PacketRecorder() { QXMessage::Regist(Id(), this); }
    ~PacketRecorder() override { QXMessage::Unregist(Id(), this); }

    void RegistReceiver(int) override {}
    void UnregistReceiver(int) override {}
    void OnMessageProc(const QXMessagePacket& packet) override {
        m_Packets.push_back(static_cast<const Packet&>(packet));
    }

    static int Id() { return Packet().MessageID; }

    std::vector<Packet> m_Packets;
};
