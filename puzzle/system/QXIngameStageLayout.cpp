/*
 * Builds a stage's tiles on its board, spreads the movable ones over the space grid and, given a
 * save that fits, moves them to their saved places. Bind comes first, then SetupTiles, Scatter and
 * RestoreSavedProgress, because each works on what the one before left on the board. One scatter
 * try makes up to eleven passes, each collecting free anchors, shuffling them and handing them out
 * front to back to the tiles still without a cell. Rotations and shuffles draw from the same
 * generator, so adding, dropping or moving a draw changes the layout a seed gives.
 */
#include "puzzle/system/QXIngameStageLayout.h"

#include "app/single/SGT.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "puzzle/save/QXStageSaveData.h"
#include "puzzle/stage/data/QXBlockKindInfo.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "puzzle/stage/setting/QXIngameSettingBlockInfo.h"

#include <algorithm>
#include <climits>
#include <set>
#include <utility>

QXIngameStageLayout::QXIngameStageLayout() {
    // Only a starting capacity: both lists may grow past it, and clearing them between tries keeps
    // their memory.
    m_Tiles.reserve(128);
    m_Candidates.reserve(128);
}

void QXIngameStageLayout::Bind(QX3MBoard* board, QXRandom* random, QXCellPosCalculator* calculator) {
    m_Board = board;
    m_Random = random;
    m_Calculator = calculator;
}

// Entry i describes cell i and tile i by its place in the list, while a static tile's cell is
// looked up by the entry's own X and Y. The two agree only for a list in the board's index order.
void QXIngameStageLayout::SetupTiles(const std::vector<QXIngameSettingBlockInfo>& entries) {
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        const QXIngameSettingBlockInfo& entry = entries[static_cast<std::size_t>(i)];
        if (QX3MCell* cell = m_Board->GetBoardCellByIndex(i)) {
            cell->m_UsableType = entry.GetKindType() == QXBlockKindType::Unusable ? QXCellUsableType::Unusable
                                                                                  : QXCellUsableType::Usable;
            cell->SetExpected(entry.GetKindType(), entry.GetRotateType());
        }
    }
    // Rotations are drawn here, in list order, before the scatter draws.
    for (int i = 0; i < count; ++i) {
        const QXIngameSettingBlockInfo& entry = entries[static_cast<std::size_t>(i)];
        QX3MBlock* tile = m_Board->GetBlockByIndex(i);
        SetupTile(tile, &entry, *m_Random);
        // Movable tiles get no cell here; they are left for ScatterTiles.
        if (!tile || !QX3MBlockUtil::IsValidKind(entry.GetKindType()) || !entry.GetIsStatic()) {
            continue;
        }
        if (QX3MCell* cell = m_Board->GetBoardCell(entry.GetX(), entry.GetY())) {
            cell->m_IsStatic = true;
            QXInGameUtil::PutTileInCell(cell, tile, *m_Board);
        }
    }
}

void QXIngameStageLayout::SetupTile(QX3MBlock* tile, const QXIngameSettingBlockInfo* entry,
                                    QXRandom& random) {
    if (!tile || !entry) {
        return;
    }
    tile->m_Kind = entry->GetKindType();
    // Without the stage category or a record for the kind, the tile keeps the edges it already
    // had.
    if (tile->m_Kind > QXBlockKindType::Unusable) {
        const QXStageCategory* stages = Module::SGT<QXStageCategory>::Instance();
        if (const QXBlockKindInfo* info = stages ? stages->GetBlockKindInfo(tile->m_Kind) : nullptr) {
            tile->SetEdge(QXBlockDirType::Left, info->BlockTileType_L);
            tile->SetEdge(QXBlockDirType::Right, info->BlockTileType_R);
            tile->SetEdge(QXBlockDirType::Top, info->BlockTileType_T);
            tile->SetEdge(QXBlockDirType::Bottom, info->BlockTileType_B);
        }
    }
    tile->m_Rotation = entry->GetRotateType();
    tile->m_IsStatic = entry->GetIsStatic();
    tile->m_IsNew = entry->GetIsNew();
    // A draw is made only for a movable entry that asks for one, so the entries decide how far the
    // generator has advanced when the scatter begins. The upper bound is excluded, leaving 0 to 3.
    if (!entry->GetIsStatic() && entry->GetIsRandomRotate()) {
        tile->m_Rotation = static_cast<QXBlockRotateType>(random.Range(0, 4));
    }
}

// A smaller snap size cuts the same area into more cells, which leaves more room: a width of 700
// gives 70 columns at size 10 and 140 at size 5. Each try starts over with all movable tiles. A
// largest size below 5 makes no try at all, returns false and leaves grid and tiles as they were.
bool QXIngameStageLayout::Scatter(int largestSnapSize, int contentWidth, int contentHeight, int adjustSize) {
    // The snap size comes from the stage file; the board takes none larger than
    // its maximum, and every larger one would be a failed try of its own.
    for (int snapSize = std::min(largestSnapSize, QX3MBoard::ms_MaxSnapSize);
         snapSize >= ms_MinScatterSnapSize; --snapSize) {
        if (ScatterTiles(snapSize, contentWidth, contentHeight, adjustSize)) {
            return true;
        }
    }
    return false;
}

bool QXIngameStageLayout::ScatterTiles(int snapSize, int contentWidth, int contentHeight, int adjustSize) {
    m_Tiles.clear();
    for (int i = 0; i < m_Board->BlockCount(); ++i) {
        QX3MBlock* tile = m_Board->GetBlockByIndex(i);
        if (tile->IsValidKind() && !tile->m_IsStatic) {
            // The tile forgets the place an earlier, failed try gave it; otherwise it would still
            // refer to a cell of the old grid.
            tile->m_Region = QXCellRegionType::None;
            tile->ClearCell();
            m_Tiles.push_back(tile);
        }
    }
    SetSpaceGrid(snapSize, contentWidth, contentHeight);
    // The order counts: the calculator is refreshed after the grid has changed, and the usable
    // marks are then worked out with it.
    m_Calculator->Refresh();
    m_Board->UpdateSpaceUsable(*m_Calculator, adjustSize);
    // The table describes the previous grid, which may even have had another width.
    m_IsBlockedTableValid = false;
    m_Candidates.clear();
    for (int pass = 0; pass <= ms_MaxScatterPass && !m_Tiles.empty(); ++pass) {
        ScatterPass(pass, adjustSize);
    }
    // A stage without movable tiles succeeds at once, without a pass or a draw.
    return m_Tiles.empty();
}

void QXIngameStageLayout::SetSpaceGrid(int snapSize, int contentWidth, int contentHeight) {
    // Also keeps the divisions below from dividing by zero.
    if (snapSize <= 0) {
        return;
    }
    int columns = contentWidth / snapSize;
    int rows = contentHeight / snapSize;
    const long long footprintX = static_cast<long long>(m_Board->m_BoardSnapCount) * m_Board->m_BoardWidth;
    const long long footprintY = static_cast<long long>(m_Board->m_BoardSnapCount) * m_Board->m_BoardHeight;
    // With a board 8 cells wide and 4 snaps per cell the footprint is 32, which is even. A content
    // width of 1080 at snap size 40 gives 27 columns, so one is added to make 28. The grid may
    // thus reach past the content area by less than one cell.
    if (footprintX % 2 != columns % 2) {
        ++columns;
    }
    if (footprintY % 2 != rows % 2) {
        ++rows;
    }
    m_Board->SetupSpace(columns, rows, snapSize);
}

void QXIngameStageLayout::ScatterPass(int pass, int adjustSize) {
    CollectCandidates(pass, adjustSize);
    ShuffleCandidates();
    // The last tile of the list is placed first.
    for (std::size_t i = m_Tiles.size(); i-- > 0;) {
        QX3MCell* cell = TakeFittingCandidate();
        // The list is used up, so the tiles left over wait for the next pass and its wider box.
        if (!cell) {
            continue;
        }
        QXInGameUtil::PutTileInCell(cell, m_Tiles[i], *m_Board);
        // The new tile blocks cells the table counts as free. Within this pass
        // TakeFittingCandidate makes up for that; the next pass rebuilds the table.
        m_IsBlockedTableValid = false;
        m_Tiles.erase(m_Tiles.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void QXIngameStageLayout::CollectCandidates(int pass, int adjustSize) {
    m_Candidates.clear();
    m_CandidateFront = 0;
    // The box grows by one space tile per pass; wide arithmetic keeps a large
    // margin from overflowing, and the box is clipped to the grid.
    const long long spaceCount = m_Board->m_SpaceSnapCount;
    // With a margin of 2, space tiles of 3 cells and board cells of 4, pass 0 gives low 5 and high
    // 7, pass 1 gives 8 and 10. For a board cell anchored at 20, pass 0 therefore offers anchors
    // 15 to 26. The low side includes the tile's own size because a tile extends upwards from its
    // anchor.
    const long long low = adjustSize + (pass + 1LL) * spaceCount;
    const long long high =
        m_Board->m_BoardSnapCount + static_cast<long long>(adjustSize) + pass * spaceCount + 1;
    // If no board cell is usable, these start values survive, the box comes out empty and the pass
    // has no candidates.
    long long minX = INT_MAX;
    long long minY = INT_MAX;
    long long maxX = 0;
    long long maxY = 0;
    for (int i = 0; i < m_Board->BoardCellCount(); ++i) {
        const QX3MCell* cell = m_Board->GetBoardCellByIndex(i);
        if (cell->m_UsableType == QXCellUsableType::Unusable) {
            continue;
        }
        const QXCoordinate anchor = m_Calculator->BoardCellToSpaceCoord(cell->m_Coord.x, cell->m_Coord.y);
        minX = std::min(minX, anchor.x - low);
        maxX = std::max(maxX, anchor.x + high);
        minY = std::min(minY, anchor.y - low);
        maxY = std::max(maxY, anchor.y + high);
    }
    const long long fromX = std::max(0LL, minX);
    const long long fromY = std::max(0LL, minY);
    const long long toX = std::min<long long>(maxX, m_Board->m_SpaceWidth);
    const long long toY = std::min<long long>(maxY, m_Board->m_SpaceHeight);
    if (fromX >= toX || fromY >= toY) {
        return;
    }
    if (!m_IsBlockedTableValid) {
        BuildBlockedTable();
        m_IsBlockedTableValid = true;
    }
    // The shuffle starts from this order, columns outside and rows inside, so swapping the loops
    // would change the layout of every seed.
    for (long long x = fromX; x < toX; ++x) {
        for (long long y = fromY; y < toY; ++y) {
            if (IsFootprintFree(static_cast<int>(x), static_cast<int>(y))) {
                m_Candidates.push_back(m_Board->GetSpaceCell(static_cast<int>(x), static_cast<int>(y)));
            }
        }
    }
}

// The table has one extra row and column of zeros in front, so that entry (x + 1, y + 1) counts
// the blocked cells in columns 0 to x and rows 0 to y, and the grid's edge needs no special case.
void QXIngameStageLayout::BuildBlockedTable() {
    const int width = m_Board->m_SpaceWidth;
    const int height = m_Board->m_SpaceHeight;
    const std::size_t stride = static_cast<std::size_t>(width) + 1;
    m_BlockedSums.assign(stride * (static_cast<std::size_t>(height) + 1), 0);
    for (int y = 0; y < height; ++y) {
        int row = 0;
        for (int x = 0; x < width; ++x) {
            const QX3MCell* cell = m_Board->GetSpaceCell(x, y);
            // A block id of -1 marks a cell that no tile holds.
            row += cell->m_UsableType == QXCellUsableType::Unusable || cell->m_BlockId != -1 ? 1 : 0;
            m_BlockedSums[(static_cast<std::size_t>(y) + 1) * stride + static_cast<std::size_t>(x) + 1] =
                m_BlockedSums[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) + 1] + row;
        }
    }
}

bool QXIngameStageLayout::IsFootprintFree(int x, int y) const {
    const int n = m_Board->m_SpaceSnapCount;
    // Keeps the reads below inside the table. Negative coordinates are not tested, so callers must
    // pass x and y from 0 up, as the clipped box does.
    if (n < 1 || x + n > m_Board->m_SpaceWidth || y + n > m_Board->m_SpaceHeight) {
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(m_Board->m_SpaceWidth) + 1;
    const auto at = [&](int cx, int cy) {
        return m_BlockedSums[static_cast<std::size_t>(cy) * stride + static_cast<std::size_t>(cx)];
    };
    // For n = 3 at (2, 1) this reads the sums at (5, 4), (2, 4), (5, 1) and (2, 1), which leaves
    // the count for columns 2 to 4 and rows 1 to 3. Zero means the whole square is free.
    return at(x + n, y + n) - at(x, y + n) - at(x + n, y) + at(x, y) == 0;
}

// Ten candidates take twenty rounds and forty draws. Both draws are made even when they turn out
// equal, so the number depends on the candidate count alone.
void QXIngameStageLayout::ShuffleCandidates() {
    const int count = static_cast<int>(m_Candidates.size());
    for (int k = 0; k < 2 * count; ++k) {
        const int i = m_Random->Range(0, count);
        const int j = m_Random->Range(0, count);
        if (i != j) {
            std::swap(m_Candidates[static_cast<std::size_t>(i)], m_Candidates[static_cast<std::size_t>(j)]);
        }
    }
}

// The front index only moves forward. A refused candidate need not be offered again, as tiles are
// only added during a pass and its square cannot become free.
QX3MCell* QXIngameStageLayout::TakeFittingCandidate() {
    // Earlier placements of this pass may cover a candidate that fitted when the
    // list was made.
    while (m_CandidateFront < m_Candidates.size()) {
        QX3MCell* cell = m_Candidates[m_CandidateFront++];
        if (m_Calculator->CanPlaceTile(cell, -1)) {
            return cell;
        }
    }
    return nullptr;
}

// Only reads the board, which is what lets a refused save leave the scattered layout as it is.
bool QXIngameStageLayout::FitsSavedTiles(const QXStageSaveData& save) const {
    // Saved coordinates hold only for a grid of the same size, and another screen or snap size can
    // give another grid. The equal count, together with the distinct ids checked below, makes the
    // save cover the movable tiles completely.
    if (save.SpaceSizeX != m_Board->m_SpaceWidth || save.SpaceSizeY != m_Board->m_SpaceHeight ||
        static_cast<int>(save.SaveBlockDataList.size()) != m_Board->CountMovableBlocks()) {
        return false;
    }
    // The record is a preference entry anyone can edit: every saved tile must be
    // a different movable tile going to a cell that can take it, and a tile in
    // the scatter area needs its whole square free, as a drop there does.
    std::set<int> tiles;
    std::set<std::pair<int, int>> boardCells;
    // Starts all free although the scattered tiles lie on the grid, because RestoreSavedProgress
    // lifts them before it puts any down.
    std::vector<bool> spaceTaken(m_Board->SpaceCellCount(), false);
    for (const QXStageSaveBlockData& saved : save.SaveBlockDataList) {
        const QX3MBlock* tile = m_Board->GetBlockById(saved.BlockID);
        if (!tile || !tile->IsValidKind() || tile->m_IsStatic || !tiles.insert(saved.BlockID).second ||
            !QX3MBlockUtil::IsValidRotation(static_cast<QXBlockRotateType>(saved.BlockRotateType))) {
            return false;
        }
        const auto region = static_cast<QXCellRegionType>(saved.CellRegionType);
        const QX3MCell* cell = m_Board->GetCell(region, saved.X, saved.Y);
        if (!cell || cell->m_UsableType == QXCellUsableType::Unusable ||
            (region == QXCellRegionType::Board &&
             (cell->m_IsStatic || !boardCells.insert({saved.X, saved.Y}).second))) {
            return false;
        }
        if (region == QXCellRegionType::Space && !TakeSquare(saved.X, saved.Y, spaceTaken)) {
            return false;
        }
    }
    return true;
}

// For n = 3 at (4, 2) this marks columns 4 to 6 and rows 2 to 4, so a later tile at (6, 4) is
// refused. Marks made before a failure stay, so the caller must drop the table then.
bool QXIngameStageLayout::TakeSquare(int x, int y, std::vector<bool>& taken) const {
    const int n = m_Board->m_SpaceSnapCount;
    for (int dx = 0; dx < n; ++dx) {
        for (int dy = 0; dy < n; ++dy) {
            const QX3MCell* cell = m_Board->GetSpaceCell(x + dx, y + dy);
            if (!cell || cell->m_UsableType == QXCellUsableType::Unusable) {
                return false;
            }
            const auto index =
                static_cast<std::size_t>(QX3MBlockUtil::ToIndex(x + dx, y + dy, m_Board->m_SpaceWidth));
            if (taken[index]) {
                return false;
            }
            taken[index] = true;
        }
    }
    return true;
}

bool QXIngameStageLayout::RestoreSavedProgress(const QXStageSaveData& save, QXIngameInfoData& info) {
    if (!FitsSavedTiles(save)) {
        return false;
    }
    // All tiles are lifted before the first is put down, since a saved cell may still be held by a
    // tile that comes later in the list.
    for (const QXStageSaveBlockData& saved : save.SaveBlockDataList) {
        QX3MBlock* tile = m_Board->GetBlockById(saved.BlockID);
        tile->m_Rotation = static_cast<QXBlockRotateType>(saved.BlockRotateType);
        tile->m_MoveCount = saved.MoveCount;
        tile->m_RotateCount = saved.RotateCount;
        QXInGameUtil::RemoveTileFromCell(m_Board->GetCell(tile->m_Region, tile->m_Cell.x, tile->m_Cell.y),
                                         tile, *m_Board);
    }
    for (const QXStageSaveBlockData& saved : save.SaveBlockDataList) {
        QXInGameUtil::PutTileInCell(
            m_Board->GetCell(static_cast<QXCellRegionType>(saved.CellRegionType), saved.X, saved.Y),
            m_Board->GetBlockById(saved.BlockID), *m_Board);
    }
    for (const QXStageSaveCellData& saved : save.SaveCellDataList) {
        // Hint marks are not part of the fit check, so one for a cell the board lacks is passed
        // over.
        if (QX3MCell* cell = m_Board->GetBoardCell(saved.X, saved.Y)) {
            cell->m_IsHint = saved.IsHint;
        }
    }
    info.SetCounters(save.TotalMoveCount, save.TotalRotateCount, save.UseHintCount,
                     save.FirstExactlyMatchBlockID);
    return true;
}
