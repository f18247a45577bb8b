/*
 * Replaces both snapshots of a swipe, taking ownership of the new pair.
 */
#include "puzzle/render/data/QXIngameRenderProcessorData_SwipeBlock.h"

void QXIngameRenderProcessorData_SwipeBlock::Set(std::unique_ptr<QX3MBlockExtInfo> moved,
                                                 std::unique_ptr<QX3MBlockExtInfo> swapped) {
    // Both old snapshots go back before the assignments, which would otherwise delete them.
    QX3MBlockExtInfo::ReturnToPool(std::move(MovedSnapshot));
    QX3MBlockExtInfo::ReturnToPool(std::move(SwappedSnapshot));
    MovedSnapshot = std::move(moved);
    SwappedSnapshot = std::move(swapped);
}
