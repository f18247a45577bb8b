#pragma once

#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/render/processor/QXIngameRenderProcessor.h"

#include <memory>

// Turns one tile view to its new rotation. While it turns the tile is shown
// lifted: without widgets and ignored by its neighbours' widgets.
class QXIngameRenderProcessor_RotateBlock : public QXIngameRenderProcessor {
public:
    QXIngameRenderProcessor_RotateBlock()
        : QXIngameRenderProcessor(QXIngameRenderProcessorType::RotateBlock) {}

    bool OnBegin(QXIngameRenderProcessorData& data) override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    std::unique_ptr<QX3MBlockExtInfo> m_Snapshot;
};
