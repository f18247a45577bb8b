/*
 * Takes over the one or two snapshots of a swipe in OnBegin, refreshes their tile views in a
 * single update and returns them to the pool in OnEnd.
 */
#include "puzzle/render/processor/QXIngameRenderProcessor_SwipeBlock.h"

#include "puzzle/render/data/QXIngameRenderProcessorData_SwipeBlock.h"

bool QXIngameRenderProcessor_SwipeBlock::OnBegin(QXIngameRenderProcessorData& data) {
    auto* swipe = dynamic_cast<QXIngameRenderProcessorData_SwipeBlock*>(&data);
    if (swipe == nullptr) {
        return false;
    }
    // Called here to give back snapshots left from an earlier run before new ones replace them.
    OnEnd();
    m_MovedSnapshot = std::move(swipe->MovedSnapshot);
    m_SwappedSnapshot = std::move(swipe->SwappedSnapshot);
    return true;
}

void QXIngameRenderProcessor_SwipeBlock::OnUpdate() {
    RefreshTileView(m_MovedSnapshot.get());
    // Empty when the record brought no second tile; then only the moved tile is refreshed.
    if (m_SwappedSnapshot) {
        RefreshTileView(m_SwappedSnapshot.get());
    }
    SetDone();
}

void QXIngameRenderProcessor_SwipeBlock::OnEnd() {
    QX3MBlockExtInfo::ReturnToPool(std::move(m_MovedSnapshot));
    QX3MBlockExtInfo::ReturnToPool(std::move(m_SwappedSnapshot));
}
