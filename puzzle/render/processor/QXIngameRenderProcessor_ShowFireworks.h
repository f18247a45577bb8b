#pragma once

#include "puzzle/render/processor/QXIngameRenderProcessor.h"

// The stage-clear fireworks: for a set time, now and then one firework at a
// random place over the content area.
class QXIngameRenderProcessor_ShowFireworks : public QXIngameRenderProcessor {
public:
    static constexpr float ms_DefaultTotalDuration = 10.0f;

    QXIngameRenderProcessor_ShowFireworks()
        : QXIngameRenderProcessor(QXIngameRenderProcessorType::ShowFireWorks) {}

    bool OnBegin(QXIngameRenderProcessorData& data) override;
    void OnUpdate() override;
    void OnEnd() override {}

private:
    void ShowOneFirework() const;

    float m_ShowRate = 0.0f;
    float m_TotalDuration = ms_DefaultTotalDuration;
};
