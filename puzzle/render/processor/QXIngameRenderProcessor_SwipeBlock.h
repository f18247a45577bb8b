#pragma once

#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/render/processor/QXIngameRenderProcessor.h"

#include <memory>

// Puts the moved tile's view, and the view of the tile it swapped with, where
// the model now has them.
class QXIngameRenderProcessor_SwipeBlock : public QXIngameRenderProcessor {
public:
    QXIngameRenderProcessor_SwipeBlock() : QXIngameRenderProcessor(QXIngameRenderProcessorType::SwpieBlock) {}

    bool OnBegin(QXIngameRenderProcessorData& data) override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    std::unique_ptr<QX3MBlockExtInfo> m_MovedSnapshot;
    std::unique_ptr<QX3MBlockExtInfo> m_SwappedSnapshot;
};
