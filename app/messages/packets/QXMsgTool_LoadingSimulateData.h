#pragma once

#include "app/messages/QXMessagePacket.h"

#include <string>

class QXMsgTool_LoadingSimulateData final : public QXMessagePacket {
public:
    QXMsgTool_LoadingSimulateData() : QXMessagePacket(QXMessagePack::MsgType::LoadingSimulateData) {}

    std::string LoadingDescription;
    // Resource path of a loading object template.
    std::string LoadingObjectPrefab;
};
