/*
 * Applies a swipe or a turn to the board model first, then passes snapshots of the changed tiles
 * to the render process. Both moves check their input before touching anything. The board, info,
 * render process and finder are borrowed pointers, while the list cache is owned here.
 */
#include "puzzle/block/QXIngameBlockProcess.h"

#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXBlockMatchingFinder.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_RotateBlock.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_SwipeBlock.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"

namespace {

// GetCell gives null off the grid, so this one test covers both a bad coordinate and a closed
// cell.
bool IsOpenCell(const QX3MCell* cell) {
    return cell != nullptr && cell->m_UsableType != QXCellUsableType::Unusable;
}

// Queues the record that shows a move and runs the render process at once, so
// that its processor starts within the move's frame.
template <typename Data, typename Fill> void Present(QXIngameRenderProcess* render, Fill fill) {
    // Without a render process the move still takes effect on the board; just its display is left
    // out.
    if (render == nullptr) {
        return;
    }
    if (auto data = render->GetRenderData<Data>()) {
        fill(*data);
        render->PushRenderData(std::move(data));
    }
    render->Update();
}

} // namespace

bool QXIngameBlockProcess::Initialize(QX3MBoard* board, QXIngameInfoData* infoData,
                                      QXIngameRenderProcess* renderProcess,
                                      QXBlockMatchingFinder* matchingFinder) {
    m_Board = board;
    m_InfoData = infoData;
    m_RenderProcess = renderProcess;
    m_MatchingFinder = matchingFinder;
    // A second Initialize destroys the former cache, so a pointer from GetListCache must not be
    // kept across it.
    m_ListCache = std::make_unique<QXIngameBlockListCache>();
    m_ListCache->Initialize();
    return true;
}

void QXIngameBlockProcess::Release() {
    if (m_ListCache) {
        // Releasing the cache does not touch its cursors. A cursor left at 5 over an emptied cache
        // would get null from ListAt, which adds one list per call.
        m_ListCache->ResetCursors();
        m_ListCache->Release();
    }
    m_Board = nullptr;
    m_InfoData = nullptr;
    m_RenderProcess = nullptr;
    m_MatchingFinder = nullptr;
}

void QXIngameBlockProcess::Reset() {
    if (m_ListCache) {
        m_ListCache->ResetCursors();
    }
}

// Dereferences m_Board, so a caller has to check it first, as SwipeBlock does.
QX3MCell* QXIngameBlockProcess::AnchorCell(const QX3MBlock& tile, QX3MCell* found) const {
    QX3MCell* anchor = m_Board->GetCell(tile.m_Region, tile.m_Cell.x, tile.m_Cell.y);
    return anchor != nullptr ? anchor : found;
}

bool QXIngameBlockProcess::IsBoardSolved() const {
    return m_MatchingFinder != nullptr && m_MatchingFinder->IsBoardSolved();
}

bool QXIngameBlockProcess::SwipeBlock(QXCellRegionType fromRegion, int fromX, int fromY,
                                      QXCellRegionType toRegion, int toX, int toY) {
    if (m_Board == nullptr) {
        return false;
    }
    QX3MCell* source = m_Board->GetCell(fromRegion, fromX, fromY);
    if (!IsOpenCell(source)) {
        return false;
    }
    QX3MCell* destination = m_Board->GetCell(toRegion, toX, toY);
    if (!IsOpenCell(destination)) {
        return false;
    }
    QX3MBlock* moved = m_Board->GetBlockAt(fromRegion, fromX, fromY);
    if (moved == nullptr) {
        return false;
    }
    // A tile leaves from the cell it is anchored at: a space tile covers
    // several cells, and clearing its footprint from any other of them would
    // leave stale cells behind and clear cells of its neighbours.
    QX3MCell* movedAnchor = AnchorCell(*moved, source);
    QXInGameUtil::RemoveTileFromCell(movedAnchor, moved, *m_Board);
    // Read after the moved tile has left: a destination inside its own old
    // footprint counts as free.
    QX3MBlock* swapped = m_Board->GetBlockAt(toRegion, toX, toY);
    if (swapped != nullptr) {
        // The second tile leaves from its own anchor too, and before either tile is put back, as
        // clearing it later could wipe cells just filled. It then goes to the moved tile's anchor:
        // a tile anchored at (4, 4) but picked up at (5, 4) sends the other one to (4, 4).
        QXInGameUtil::RemoveTileFromCell(AnchorCell(*swapped, destination), swapped, *m_Board);
        QXInGameUtil::PutTileInCell(movedAnchor, swapped, *m_Board);
    }
    QXInGameUtil::PutTileInCell(destination, moved, *m_Board);
    // The snapshots are made after both tiles are placed, so they show the result of the move.
    // With a free destination the second snapshot is null.
    Present<QXIngameRenderProcessorData_SwipeBlock>(m_RenderProcess, [moved, swapped](auto& data) {
        data.Set(QX3MBlockExtInfo::CreateFromBlock(moved), QX3MBlockExtInfo::CreateFromBlock(swapped));
    });
    return true;
}

bool QXIngameBlockProcess::RotateBlock(int blockId, QXBlockRotateDirType rotateDir) {
    QX3MBlock* tile = m_Board != nullptr ? m_Board->GetBlockById(blockId) : nullptr;
    if (tile == nullptr) {
        return false;
    }
    switch (rotateDir) {
    case QXBlockRotateDirType::CW:
        tile->RotateCW();
        break;
    case QXBlockRotateDirType::CCW:
        tile->RotateCCW();
        break;
    default:
        break;
    }
    // Made after the turn, so the snapshot carries the new rotation and the edges as now shown.
    Present<QXIngameRenderProcessorData_RotateBlock>(
        m_RenderProcess, [tile](auto& data) { data.Set(QX3MBlockExtInfo::CreateFromBlock(tile)); });
    return true;
}
