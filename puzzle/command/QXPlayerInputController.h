#pragma once

#include "puzzle/board/QXBlockTypes.h"

class QXInputCommandProcess;

// What the tile views call when the player drops or taps a tile.
class QXPlayerInputController {
public:
    virtual ~QXPlayerInputController() = default;

    bool Initialize(QXInputCommandProcess* queue);
    void Release() { m_InputCommandProcess = nullptr; }
    void Reset() {}

    virtual void SwipeBlock(int blockId, QXCellRegionType fromRegion, int fromX, int fromY,
                            QXCellRegionType toRegion, int toX, int toY);
    virtual void RotateBlock(int blockId);

private:
    QXInputCommandProcess* m_InputCommandProcess = nullptr;
};
