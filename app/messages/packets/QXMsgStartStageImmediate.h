#pragma once

#include "app/messages/QXMessagePacket.h"

#include <memory>

class QXIngameSettingData;

namespace QXMessagePack {

class QXMsgStartStageImmediate final : public QXMessagePacket {
public:
    QXMsgStartStageImmediate() : QXMessagePacket(MsgType::StartStageImmediate) {}

    bool IsObjectCache = false;
    bool IsClearTutorial = false;
    bool IsPlayShowAnimation = false;
    // Shared: the in-game scene keeps the record after the packet is gone.
    std::shared_ptr<QXIngameSettingData> IngameSettingData;
};

} // namespace QXMessagePack
