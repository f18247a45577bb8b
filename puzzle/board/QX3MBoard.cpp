/*
 * Builds and tears down the two grids and answers counts over them. A setup first returns the old
 * grid to the pools, then checks the new sizes, and creates cells just when they pass, so a
 * refused setup leaves that grid empty. Tiles belong to the board grid's life cycle: setting up
 * the space alone leaves them as they are.
 */
#include "puzzle/board/QX3MBoard.h"

#include "puzzle/board/QX3MBlockUtil.h"

#include <algorithm>

bool QX3MBoard::Initialize() {
    ReleaseBoardGrid();
    ReleaseSpaceGrid();
    // Sized for a common stage so that the pools are warm before the first one.
    CreateBoardGrid(10, 10);
    // The width and height members are not set here, so on a new board lookups by coordinate give
    // null until the setups have run.
    CreateSpaceGrid(100, 120);
    return true;
}

bool QX3MBoard::SetupBoard(int width, int height, int spaceSnapCount, int boardSnapCount) {
    ReleaseBoardGrid();
    m_BoardOriginX = 0;
    m_BoardOriginY = 0;
    const bool valid = IsGridSizeValid(width, height) && spaceSnapCount >= 1 &&
                       spaceSnapCount <= ms_MaxSnapCount && boardSnapCount >= 1 &&
                       boardSnapCount <= ms_MaxSnapCount;
    if (!valid) {
        m_BoardWidth = m_BoardHeight = 0;
        m_SpaceSnapCount = m_BoardSnapCount = 0;
        return false;
    }
    m_BoardWidth = width;
    m_BoardHeight = height;
    CreateBoardGrid(width, height);
    m_SpaceSnapCount = spaceSnapCount;
    m_BoardSnapCount = boardSnapCount;
    return true;
}

bool QX3MBoard::SetupSpace(int width, int height, int snapSize) {
    m_SpaceOriginX = 0;
    m_SpaceOriginY = 0;
    ReleaseSpaceGrid();
    // The snap size is stored just when the grid size has passed, and a refused setup keeps the
    // previous one.
    if (!IsGridSizeValid(width, height) || !SetSnapSize(snapSize)) {
        m_SpaceWidth = m_SpaceHeight = 0;
        return false;
    }
    m_SpaceWidth = width;
    m_SpaceHeight = height;
    CreateSpaceGrid(width, height);
    return true;
}

bool QX3MBoard::SetSnapSize(int snapSize) {
    if (snapSize < 1 || snapSize > ms_MaxSnapSize) {
        return false;
    }
    m_SnapSize = snapSize;
    return true;
}

bool QX3MBoard::IsGridSizeValid(int width, int height) {
    // Widened before multiplying: 65536 x 65536 would not fit in 32 bits and could pass as a small
    // count. 512 x 512 is just accepted, 512 x 513 is not.
    return width > 0 && height > 0 && static_cast<long long>(width) * height <= ms_MaxGridCellCount;
}

void QX3MBoard::ReleaseBoardGrid() {
    // The plain pointers go first, because the tiles they name become free for reuse in the next
    // step.
    m_Blocks.clear();
    m_BlockCache.ReleaseAll();
    for (auto& cell : m_BoardCells) {
        m_CellCache.Release(std::move(cell));
    }
    m_BoardCells.clear();
}

void QX3MBoard::ReleaseSpaceGrid() {
    for (auto& cell : m_SpaceCells) {
        m_CellCache.Release(std::move(cell));
    }
    m_SpaceCells.clear();
}

void QX3MBoard::CreateBoardGrid(int width, int height) {
    const int count = width * height;
    for (int i = 0; i < count; ++i) {
        QX3MBlock* tile = m_BlockCache.Take();
        tile->m_Id = i;
        // Besides clearing the tile, this moves its kind from None to Unusable and so marks it as
        // taken; without it the next Take would return the same tile. The id set above survives,
        // as Reset does not touch it.
        tile->Reset();
        m_Blocks.push_back(tile);

        // Board cells start closed, whereas space cells start open and are closed later.
        auto cell = m_CellCache.Take(QXCellUsableType::Unusable);
        cell->Initialize();
        // Row by row: with a width of 10, index 13 becomes (3, 1), the inverse of ToIndex.
        cell->SetCoord(i % width, i / width);
        cell->m_Region = QXCellRegionType::Board;
        m_BoardCells.push_back(std::move(cell));
    }
}

void QX3MBoard::CreateSpaceGrid(int width, int height) {
    const int count = width * height;
    for (int i = 0; i < count; ++i) {
        auto cell = m_CellCache.Take(QXCellUsableType::Usable);
        cell->Initialize();
        cell->SetCoord(i % width, i / width);
        cell->m_Region = QXCellRegionType::Space;
        m_SpaceCells.push_back(std::move(cell));
    }
}

// The end is exclusive. A box from -2 with size 5 ends at 3 and closes columns 0 to 2.
void QX3MBoard::CloseSpaceBox(long long fromX, long long fromY, long long size) {
    const long long endX = std::min<long long>(fromX + size, m_SpaceWidth);
    const long long endY = std::min<long long>(fromY + size, m_SpaceHeight);
    for (long long x = std::max(0LL, fromX); x < endX; ++x) {
        for (long long y = std::max(0LL, fromY); y < endY; ++y) {
            // The clipping above keeps the coordinates inside the grid, so the cell is not null
            // here.
            GetSpaceCell(static_cast<int>(x), static_cast<int>(y))->m_UsableType = QXCellUsableType::Unusable;
        }
    }
}

int QX3MBoard::CountUsableBoardCells() const {
    return static_cast<int>(std::count_if(m_BoardCells.begin(), m_BoardCells.end(), [](const auto& cell) {
        return cell->m_UsableType == QXCellUsableType::Usable;
    }));
}

// Goes by the region each tile records for itself, not by what the cells hold.
int QX3MBoard::CountBlocksInRegion(QXCellRegionType region) const {
    return static_cast<int>(std::count_if(m_Blocks.begin(), m_Blocks.end(), [region](const QX3MBlock* tile) {
        return tile->m_Region == region;
    }));
}

int QX3MBoard::CountMovableBlocks() const {
    return static_cast<int>(std::count_if(m_Blocks.begin(), m_Blocks.end(), [](const QX3MBlock* tile) {
        return tile->IsValidKind() && !tile->m_IsStatic;
    }));
}

// Rotations are compared by value, so a tile that looks the same after a half turn still fails
// unless its rotation is the expected one. An empty cell never matches.
bool QX3MBoard::IsCellExactlyMatched(const QX3MCell& cell) const {
    const QX3MBlock* tile = GetBlockById(cell.m_BlockId);
    return tile != nullptr && tile->m_Kind == cell.m_ExpectedKind &&
           tile->m_Rotation == cell.m_ExpectedRotation;
}
