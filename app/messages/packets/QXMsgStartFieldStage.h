/*
 * Packet with the fixed id MsgType::StartFieldStage, asking for a Normal field at level 0 unless
 * the sender sets others.
 */
#pragma once

#include "app/messages/QXMessagePacket.h"
#include "meta/category/QXFieldType.h"

namespace QXMessagePack {

class QXMsgStartFieldStage final : public QXMessagePacket {
public:
    QXMsgStartFieldStage() : QXMessagePacket(MsgType::StartFieldStage) {}

    QXFieldType FieldType = QXFieldType::Normal;
    int FieldLevel = 0;
};

} // namespace QXMessagePack
