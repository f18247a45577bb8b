#pragma once

#include "puzzle/render/processor/QXIngameRenderProcessor.h"

// Plays one tile sound and is done at once.
class QXIngameRenderProcessor_PlaySound : public QXIngameRenderProcessor {
public:
    QXIngameRenderProcessor_PlaySound() : QXIngameRenderProcessor(QXIngameRenderProcessorType::PlaySound) {}

    bool OnBegin(QXIngameRenderProcessorData& data) override;
    void OnUpdate() override {}
    void OnEnd() override {}
};
