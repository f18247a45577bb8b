#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "puzzle/render/processor/QXIngameRenderProcessor.h"

// Plays the HUD's show clip at the start of a stage and holds the stage back
// until it has run.
class QXIngameRenderProcessor_StageStartDirect : public QXIngameRenderProcessor {
public:
    QXIngameRenderProcessor_StageStartDirect()
        : QXIngameRenderProcessor(QXIngameRenderProcessorType::StageStartDirect) {}

    bool OnBegin(QXIngameRenderProcessorData& data) override;
    void OnUpdate() override {}
    void OnEnd() override;

private:
    eng::Task WaitForShowClip(float seconds);

    // An ended processor returns to the pool; its wait must not mark the next
    // stage's start done early.
    eng::TaskId m_WaitTask = 0;
};
