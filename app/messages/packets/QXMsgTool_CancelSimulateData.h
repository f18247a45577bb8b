/*
 * Signals by its message type alone and carries no payload.
 */
#pragma once

#include "app/messages/QXMessagePacket.h"

class QXMsgTool_CancelSimulateData final : public QXMessagePacket {
public:
    QXMsgTool_CancelSimulateData() : QXMessagePacket(QXMessagePack::MsgType::CancelSimulateData) {}
};
