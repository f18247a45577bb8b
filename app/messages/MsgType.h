#pragma once

#include <cstdint>

namespace QXMessagePack {

enum class MsgType : std::int32_t {
    None = 0,
    StartFieldStage = 1,
    EndIngameStage = 2,
    StartStageImmediate = 3,
    TutorialFocusBlock = 4,
    UpdateCashItemUI = 5,
    SelectFieldContents = 6,
    // Developer-tool ids start here; no packet carries this one.
    Tool = 50000,
    InGameSimulateData = 50001,
    LoadingSimulateData = 50002,
    CompleteTutorialSequence = 50003,
    CancelSimulateData = 50004,
};

constexpr std::int32_t ToId(MsgType type) {
    return static_cast<std::int32_t>(type);
}

} // namespace QXMessagePack
