/*
 * Swaps in a new snapshot, returning the old one first because the assignment would otherwise
 * delete it.
 */
#include "puzzle/render/data/QXIngameRenderProcessorData_RotateBlock.h"

void QXIngameRenderProcessorData_RotateBlock::Set(std::unique_ptr<QX3MBlockExtInfo> snapshot) {
    QX3MBlockExtInfo::ReturnToPool(std::move(Snapshot));
    Snapshot = std::move(snapshot);
}
