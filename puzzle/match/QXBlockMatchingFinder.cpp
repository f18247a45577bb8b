/*
 * Decides whether the board is solved by testing the four sides of its cells against their
 * neighbours. IsBoardSolved goes over the cells, IsCellMatched over the sides, and IsSideMatched
 * finds the facing cell and leaves the edge rule to QXInGameUtil. The board pointer is borrowed
 * and must be set through Initialize; without it the answer is false.
 */
#include "puzzle/match/QXBlockMatchingFinder.h"

#include "puzzle/board/QX3MBlockUtil.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXInGameUtil.h"

bool QXBlockMatchingFinder::Initialize(const QX3MBoard* board) {
    m_Board = board;
    return true;
}

bool QXBlockMatchingFinder::IsBoardSolved() const {
    if (!m_Board || m_Board->BoardCellCount() == 0 || m_Board->m_BoardWidth <= 0 ||
        m_Board->m_BoardHeight <= 0) {
        return false;
    }
    for (int x = m_Board->m_BoardOriginX; x < m_Board->m_BoardWidth; ++x) {
        for (int y = m_Board->m_BoardOriginY; y < m_Board->m_BoardHeight; ++y) {
            const QX3MCell* cell = m_Board->GetBoardCell(x, y);
            const QX3MBlock* tile = m_Board->GetBlockAt(QXCellRegionType::Board, x, y);
            // Strict, so an empty usable cell is caught when the cell beside it is tested; its own
            // None edges could still pass.
            if (!IsCellMatched(cell, tile, true)) {
                return false;
            }
        }
    }
    return true;
}

bool QXBlockMatchingFinder::IsCellMatched(const QX3MCell* cell, const QX3MBlock* tile, bool strict) const {
    constexpr QXBlockDirType order[] = {QXBlockDirType::Left, QXBlockDirType::Right, QXBlockDirType::Top,
                                        QXBlockDirType::Bottom};
    for (const QXBlockDirType side : order) {
        // A cell without a tile shows None on all four sides, which still passes beside Grass or
        // None.
        const QXBlockTileType edge = tile ? tile->GetEdge(side) : QXBlockTileType::None;
        if (!IsSideMatched(edge, cell, side, strict)) {
            return false;
        }
    }
    return true;
}

bool QXBlockMatchingFinder::IsSideMatched(QXBlockTileType edge, const QX3MCell* cell, QXBlockDirType side,
                                          bool strict) const {
    if (!m_Board || !cell || !QX3MBlockUtil::IsValidDir(side)) {
        return false;
    }
    const QXCoordinate neighbour = QX3MBlockUtil::GetNeighbourCoord(side, cell->m_Coord);
    // The Left side of a cell meets the Right side of its neighbour, hence the opposite direction.
    return QXInGameUtil::IsNeighbourEdgeCompatible(edge, m_Board->GetBoardCell(neighbour.x, neighbour.y),
                                                   QX3MBlockUtil::GetOppositeDir(side), strict, *m_Board);
}
