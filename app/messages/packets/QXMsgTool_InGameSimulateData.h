/*
 * Carries the stage, player and field records for a simulated in-game run, plus the test mode to
 * run them in.
 */
#pragma once

#include "app/messages/QXMessagePacket.h"

#include <memory>

class QXStageData;
class QXIngameSettingPlayerInfo;
class QXFieldData;

class QXMsgTool_InGameSimulateData final : public QXMessagePacket {
public:
    /* MaxCount is the number of modes before it, 3, and not a mode itself. */
    enum class StageTestType { Normal = 0, FindMatch = 1, FindMatchAll = 2, MaxCount = 3 };

    QXMsgTool_InGameSimulateData() : QXMessagePacket(QXMessagePack::MsgType::InGameSimulateData) {}

    /* All three records start null until the sender fills them. */
    std::shared_ptr<QXStageData> StageData;
    std::shared_ptr<QXIngameSettingPlayerInfo> PlayerInfo;
    std::shared_ptr<QXFieldData> FieldStageData;
    StageTestType StageTestMode = StageTestType::Normal;
};
