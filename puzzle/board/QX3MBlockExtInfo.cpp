/*
 * Copies a tile's visible state into snapshots that are owned by one holder at a time and recycled
 * through a shared queue. CreateFromBlock takes a snapshot and fills it, and ReturnToPool takes
 * ownership back for the next use.
 */
#include "puzzle/board/QX3MBlockExtInfo.h"

#include "app/util/QXRingQueue.h"
#include "puzzle/board/QX3MBlock.h"

namespace {

// The queue is built on first use and then shared by all callers.
QXRingQueue<std::unique_ptr<QX3MBlockExtInfo>>& Pool() {
    static QXRingQueue<std::unique_ptr<QX3MBlockExtInfo>> pool(1024);
    return pool;
}

} // namespace

std::unique_ptr<QX3MBlockExtInfo> QX3MBlockExtInfo::Take() {
    auto& pool = Pool();
    if (!pool.Empty()) {
        // A null entry in the queue is passed over and a new snapshot made instead.
        if (auto snapshot = pool.Pop()) {
            return snapshot;
        }
    }
    return std::make_unique<QX3MBlockExtInfo>();
}

std::unique_ptr<QX3MBlockExtInfo> QX3MBlockExtInfo::CreateFromBlock(const QX3MBlock* tile) {
    if (!tile) {
        return nullptr;
    }
    auto snapshot = Take();
    CopyFrom(snapshot.get(), tile);
    return snapshot;
}

bool QX3MBlockExtInfo::CopyFrom(QX3MBlockExtInfo* snapshot, const QX3MBlock* tile) {
    if (!snapshot || !tile) {
        return false;
    }
    // GetEdge already applies the rotation, so a reader must not turn these edges again. At one
    // clockwise quarter turn, EdgeLeft receives the edge stored for the bottom.
    snapshot->Set(tile->m_Id, tile->m_Region, tile->m_Cell.x, tile->m_Cell.y, tile->m_Kind,
                  tile->GetEdge(QXBlockDirType::Left), tile->GetEdge(QXBlockDirType::Right),
                  tile->GetEdge(QXBlockDirType::Top), tile->GetEdge(QXBlockDirType::Bottom), tile->m_Rotation,
                  tile->m_IsStatic, tile->m_IsNew);
    return true;
}

bool QX3MBlockExtInfo::ReturnToPool(std::unique_ptr<QX3MBlockExtInfo> snapshot) {
    if (!snapshot) {
        return false;
    }
    Pool().Push(std::move(snapshot));
    return true;
}

void QX3MBlockExtInfo::ClearPool() {
    Pool().Clear();
}

int QX3MBlockExtInfo::PoolCount() {
    return static_cast<int>(Pool().Count());
}

// Writes every field of the snapshot, which is what allows Take to return one with old contents. A
// field added to the class has to be set here too, or it would keep the value of an earlier tile.
void QX3MBlockExtInfo::Set(int id, QXCellRegionType region, int x, int y, QXBlockKindType kind,
                           QXBlockTileType left, QXBlockTileType right, QXBlockTileType top,
                           QXBlockTileType bottom, QXBlockRotateType rotation, bool isStatic, bool isNew) {
    Id = id;
    Region = region;
    Cell = {x, y};
    Kind = kind;
    EdgeLeft = left;
    EdgeRight = right;
    EdgeTop = top;
    EdgeBottom = bottom;
    Rotation = rotation;
    IsStatic = isStatic;
    IsNew = isNew;
}
