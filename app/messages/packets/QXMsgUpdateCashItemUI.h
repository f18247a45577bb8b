/*
 * Carries one flag, OpenHardMode, which stays false unless the sender sets it.
 */
#pragma once

#include "app/messages/QXMessagePacket.h"

namespace QXMessagePack {

class QXMsgUpdateCashItemUI final : public QXMessagePacket {
public:
    QXMsgUpdateCashItemUI() : QXMessagePacket(MsgType::UpdateCashItemUI) {}

    bool OpenHardMode = false;
};

} // namespace QXMessagePack
