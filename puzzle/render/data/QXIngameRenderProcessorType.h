#pragma once

// The spelling of SwpieBlock is kept: stored and logged names use it.
enum class QXIngameRenderProcessorType {
    None = 0,
    StageStartDirect = 1,
    PlaySound = 2,
    RotateBlock = 3,
    SwpieBlock = 4,
    ShowFireWorks = 5,
    MaxCount = 6
};
