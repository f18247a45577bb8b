#pragma once

#include "app/messages/QXMessagePacket.h"

// Home 0, LevelSelect 1; defined with the field screen.
enum class QXFieldContentsType;

namespace QXMessagePack {

class QXMsgSelectFieldContents final : public QXMessagePacket {
public:
    QXMsgSelectFieldContents() : QXMessagePacket(MsgType::SelectFieldContents) {}

    QXFieldContentsType m_FieldContentsType{};
};

} // namespace QXMessagePack
