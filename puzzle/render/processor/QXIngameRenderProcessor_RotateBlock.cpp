/*
 * Takes the tile snapshot out of the record in OnBegin, starts the turn on the first update, and
 * hands the snapshot back to its pool in OnEnd.
 */
#include "puzzle/render/processor/QXIngameRenderProcessor_RotateBlock.h"

#include "puzzle/render/block/QXRenderBlock.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_RotateBlock.h"
#include "puzzle/render/process/IQXIngameRenderProcess.h"

bool QXIngameRenderProcessor_RotateBlock::OnBegin(QXIngameRenderProcessorData& data) {
    auto* rotate = dynamic_cast<QXIngameRenderProcessorData_RotateBlock*>(&data);
    if (rotate == nullptr) {
        return false;
    }
    // A snapshot still held from an earlier run goes back to the pool before the member is
    // overwritten.
    QX3MBlockExtInfo::ReturnToPool(std::move(m_Snapshot));
    m_Snapshot = rotate->TakeSnapshot();
    return true;
}

void QXIngameRenderProcessor_RotateBlock::OnUpdate() {
    if (m_Snapshot) {
        if (Context().RenderProcess != nullptr) {
            Context().RenderProcess->RefreshTileWidgets(m_Snapshot->Id);
        }
        if (QXRenderBlock* tile = GetRenderBlock(m_Snapshot->Id)) {
            tile->PlayRotate(m_Snapshot->Rotation);
        }
    }
    // Done once the turn is started, and also when there is no snapshot or no view for the tile.
    SetDone();
}

void QXIngameRenderProcessor_RotateBlock::OnEnd() {
    QX3MBlockExtInfo::ReturnToPool(std::move(m_Snapshot));
}
