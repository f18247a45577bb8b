#pragma once

// The states of a stage; only StartGame to ResultGame have processors.
enum class QXIngameProcessorType {
    None = 0,
    StartGame = 1,
    InputSetting = 2,
    InputIdle = 3,
    ResultGame = 4,
    MaxCount = 5
};
