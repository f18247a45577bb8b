#pragma once

#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/math/QXCoordinate.h"

// Rules on sides, kinds and rotations that tiles, cells and the board share.
// Values may come from stage files and saves, so each one is checked against
// its enumeration before it is used as an index.
class QX3MBlockUtil {
public:
    static bool IsValidDir(QXBlockDirType side);
    static bool IsValidRotation(QXBlockRotateType rotation);
    // A real tile: T_001 ... T_024.
    static bool IsValidKind(QXBlockKindType kind);

    // side advanced n quarter turns (Left, Bottom, Right, Top, Left ...); n <= 0 and
    // an unknown side leave it as it is.
    static QXBlockDirType StepDir(QXBlockDirType side, int n);
    static QXCoordinate GetNeighbourCoord(QXBlockDirType side, QXCoordinate coord);
    static QXBlockDirType GetOppositeDir(QXBlockDirType side);
    static int ToIndex(int x, int y, int width) { return x + y * width; }
    // An unknown rotation restarts at CW_0.
    static QXBlockRotateType NextRotation(QXBlockRotateType rotation);
};
