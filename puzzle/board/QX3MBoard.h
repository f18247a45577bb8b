#pragma once

#include "puzzle/board/QX3MBlock.h"
#include "puzzle/board/QX3MBlockCache.h"
#include "puzzle/board/QX3MBlockUtil.h"
#include "puzzle/board/QX3MCell.h"
#include "puzzle/board/QX3MCellCache.h"
#include "puzzle/board/QXBlockTypes.h"

#include <memory>
#include <vector>

// The spatial state of one stage: the board grid the finished tiles cover, the
// finer space grid around it where loose tiles lie, and the tiles. Grids are
// stored row by row; tile i is made from layout entry i and sits at index i.
// Setups hand every tile and cell back to the pools and take them again, so a
// warm board plays stage after stage without allocating.
class QX3MBoard {
public:
    // Stage files are outside input: a grid larger than this, or a size or snap
    // value outside these bounds, is refused rather than allocated.
    static constexpr int ms_MaxGridCellCount = 1 << 18;
    static constexpr int ms_MaxSnapCount = 256;
    static constexpr int ms_MaxSnapSize = 1024;

    bool Initialize();
    void Release() {}

    // false (and an empty board) for sizes or snap counts out of bounds.
    bool SetupBoard(int width, int height, int spaceSnapCount, int boardSnapCount);
    // false (and an empty space grid) for a size or snap size out of bounds.
    bool SetupSpace(int width, int height, int snapSize);
    bool SetSnapSize(int snapSize);

    // Closes the space cells under and around the board and those off the safe
    // screen. The calculator gives BoardCellToSpaceCoord (x, y) -> {x, y},
    // SpaceCellToLocal (x, y, centred) -> {x, y} and IsSpaceCellOnScreen (x, y);
    // adjustSize is the margin in space cells kept free around every board cell.
    template <typename Calculator> void UpdateSpaceUsable(const Calculator& calculator, int adjustSize);

    QX3MCell* GetBoardCell(int x, int y) const;
    QX3MCell* GetSpaceCell(int x, int y) const;
    QX3MCell* GetCell(QXCellRegionType region, int x, int y) const;
    QX3MBlock* GetBlockById(int id) const;
    QX3MBlock* GetBlockAt(QXCellRegionType region, int x, int y) const;
    QX3MBlock* GetBlockByIndex(int index) const { return GetBlockById(index); }
    QX3MCell* GetBoardCellByIndex(int index) const;
    QX3MCell* GetSpaceCellByIndex(int index) const;

    int BlockCount() const { return static_cast<int>(m_Blocks.size()); }
    int BoardCellCount() const { return static_cast<int>(m_BoardCells.size()); }
    int SpaceCellCount() const { return static_cast<int>(m_SpaceCells.size()); }
    int GetBoardCellSize() const { return m_SnapSize * m_BoardSnapCount; }
    int CountUsableBoardCells() const;
    int CountBlocksInRegion(QXCellRegionType region) const;
    int CountMovableBlocks() const;
    // The cell holds a tile of the kind it expects, turned as it expects.
    bool IsCellExactlyMatched(const QX3MCell& cell) const;

    int m_BoardOriginX = 0;
    int m_BoardOriginY = 0;
    int m_BoardWidth = 0;
    int m_BoardHeight = 0;
    int m_SpaceOriginX = 0;
    int m_SpaceOriginY = 0;
    int m_SpaceWidth = 0;
    int m_SpaceHeight = 0;
    int m_SnapSize = 0;
    int m_SpaceSnapCount = 0;
    int m_BoardSnapCount = 0;

private:
    static bool IsGridSizeValid(int width, int height);
    void ReleaseBoardGrid();
    void ReleaseSpaceGrid();
    void CreateBoardGrid(int width, int height);
    void CreateSpaceGrid(int width, int height);
    // Clipped to the grid; the wide type keeps far-off boxes from overflowing.
    void CloseSpaceBox(long long fromX, long long fromY, long long size);

    QX3MBlockCache m_BlockCache;
    QX3MCellCache m_CellCache;
    std::vector<QX3MBlock*> m_Blocks;
    std::vector<std::unique_ptr<QX3MCell>> m_BoardCells;
    std::vector<std::unique_ptr<QX3MCell>> m_SpaceCells;
};

template <typename Calculator>
void QX3MBoard::UpdateSpaceUsable(const Calculator& calculator, int adjustSize) {
    const long long span = m_BoardSnapCount + 2LL * adjustSize;
    for (const auto& cell : m_BoardCells) {
        if (cell->m_UsableType == QXCellUsableType::Unusable) {
            continue;
        }
        const auto anchor = calculator.BoardCellToSpaceCoord(cell->m_Coord.x, cell->m_Coord.y);
        CloseSpaceBox(anchor.x - static_cast<long long>(adjustSize),
                      anchor.y - static_cast<long long>(adjustSize), span);
    }
    for (const auto& cell : m_SpaceCells) {
        const auto centre = calculator.SpaceCellToLocal(cell->m_Coord.x, cell->m_Coord.y, false);
        if (!calculator.IsSpaceCellOnScreen(centre.x, centre.y)) {
            cell->m_UsableType = QXCellUsableType::Unusable;
        }
    }
}

inline QX3MCell* QX3MBoard::GetBoardCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_BoardWidth || y >= m_BoardHeight) {
        return nullptr;
    }
    return GetBoardCellByIndex(QX3MBlockUtil::ToIndex(x, y, m_BoardWidth));
}

inline QX3MCell* QX3MBoard::GetSpaceCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_SpaceWidth || y >= m_SpaceHeight) {
        return nullptr;
    }
    return GetSpaceCellByIndex(QX3MBlockUtil::ToIndex(x, y, m_SpaceWidth));
}

inline QX3MCell* QX3MBoard::GetCell(QXCellRegionType region, int x, int y) const {
    switch (region) {
    case QXCellRegionType::Board:
        return GetBoardCell(x, y);
    case QXCellRegionType::Space:
        return GetSpaceCell(x, y);
    default:
        return nullptr;
    }
}

inline QX3MBlock* QX3MBoard::GetBlockById(int id) const {
    // A cell's tile id may come from a progress record: ids past the list are
    // treated as no tile instead of being trusted.
    if (id < 0 || id >= BlockCount()) {
        return nullptr;
    }
    return m_Blocks[static_cast<std::size_t>(id)];
}

inline QX3MBlock* QX3MBoard::GetBlockAt(QXCellRegionType region, int x, int y) const {
    const QX3MCell* cell = GetCell(region, x, y);
    return cell ? GetBlockById(cell->m_BlockId) : nullptr;
}

inline QX3MCell* QX3MBoard::GetBoardCellByIndex(int index) const {
    if (index < 0 || index >= BoardCellCount()) {
        return nullptr;
    }
    return m_BoardCells[static_cast<std::size_t>(index)].get();
}

inline QX3MCell* QX3MBoard::GetSpaceCellByIndex(int index) const {
    if (index < 0 || index >= SpaceCellCount()) {
        return nullptr;
    }
    return m_SpaceCells[static_cast<std::size_t>(index)].get();
}
