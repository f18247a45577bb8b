/*
 * Carries a tutorial sequence's completion type with two plain numbers beside it.
 */
#pragma once

#include "app/messages/QXMessagePacket.h"

#include <cstdint>

// ClickOperator 0 .. DontComplete 4; defined with the tutorial data.
enum class QXTutorialSequenceCompleteType;

class QXMsgTool_TutorialCompleteSequence final : public QXMessagePacket {
public:
    QXMsgTool_TutorialCompleteSequence()
        : QXMessagePacket(QXMessagePack::MsgType::CompleteTutorialSequence) {}

    // The braces give 0, which is ClickOperator; the enumerators are not visible in this header,
    // so none can be named here.
    QXTutorialSequenceCompleteType SequenceCompleteType{};
    std::uint32_t Value1 = 0;
    std::uint32_t Value2 = 0;
};
