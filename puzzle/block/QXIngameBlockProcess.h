#pragma once

#include "puzzle/block/QXIngameBlockListCache.h"
#include "puzzle/board/QXBlockTypes.h"

#include <memory>

class QX3MBlock;
class QX3MBoard;
class QX3MCell;
class QXBlockMatchingFinder;
class QXIngameInfoData;
class QXIngameRenderProcess;

// Carries out the two player moves on the board model and queues what shows
// them. Counting moves is the commands' business, not this one's.
class QXIngameBlockProcess {
public:
    bool Initialize(QX3MBoard* board, QXIngameInfoData* infoData, QXIngameRenderProcess* renderProcess,
                    QXBlockMatchingFinder* matchingFinder);
    void Release();
    void Reset();

    bool IsBoardSolved() const;
    // Moves the tile at the source cell to the destination; a tile standing
    // there takes the source cell. False, with nothing changed, for a missing
    // or unusable cell or an empty source.
    bool SwipeBlock(QXCellRegionType fromRegion, int fromX, int fromY, QXCellRegionType toRegion, int toX,
                    int toY);
    // False for an unknown tile. A direction other than CW or CCW turns nothing
    // but still refreshes the tile's view.
    bool RotateBlock(int blockId, QXBlockRotateDirType rotateDir);

    QXIngameBlockListCache* GetListCache() const { return m_ListCache.get(); }

private:
    // The cell the tile is anchored at, or the cell it was found in when its
    // own record names none.
    QX3MCell* AnchorCell(const QX3MBlock& tile, QX3MCell* found) const;

    QX3MBoard* m_Board = nullptr;
    QXIngameInfoData* m_InfoData = nullptr;
    QXIngameRenderProcess* m_RenderProcess = nullptr;
    QXBlockMatchingFinder* m_MatchingFinder = nullptr;
    std::unique_ptr<QXIngameBlockListCache> m_ListCache;
};
