#pragma once

#include "puzzle/board/QXBlockTypes.h"

class QX3MBoard;
class QX3MBlock;
class QX3MCell;

// The solved test. It reads the board it was given and keeps nothing else, so
// it can run after every move: one pass over the board cells, no allocation.
class QXBlockMatchingFinder {
public:
    bool Initialize(const QX3MBoard* board);
    void Release() { m_Board = nullptr; }

    // Every pair of facing edges agrees, the outside and unusable cells showing
    // None, and no usable cell next to another cell is empty. A board without
    // cells (or no board) is not solved: no stage is won on nothing.
    bool IsBoardSolved() const;
    bool IsCellMatched(const QX3MCell* cell, const QX3MBlock* tile, bool strict) const;
    bool IsSideMatched(QXBlockTileType edge, const QX3MCell* cell, QXBlockDirType side, bool strict) const;

private:
    const QX3MBoard* m_Board = nullptr;
};
