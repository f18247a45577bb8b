/*
 * Packet with the fixed id MsgType::EndIngameStage, whose endType stays None unless the sender
 * sets it.
 */
#pragma once

#include "app/messages/QXMessagePacket.h"

namespace QXMessagePack {

class QXMsgEndIngameStage final : public QXMessagePacket {
public:
    enum class EndType { None = 0, ImmediateField = 1, MyPark = 2, MaxCount = 3 };

    QXMsgEndIngameStage() : QXMessagePacket(MsgType::EndIngameStage) {}

    EndType endType = EndType::None;
};

} // namespace QXMessagePack
