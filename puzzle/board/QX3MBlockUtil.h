#pragma once

#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/math/QXCoordinate.h"

// Rules on sides, kinds and rotations that tiles, cells and the board share.
// Values may come from stage files and saves, so each one is checked against
// its enumeration before it is used as an index.
class QX3MBlockUtil {
public:
    static bool IsValidDir(QXBlockDirType side) {
        return static_cast<int>(side) >= 0 && side < QXBlockDirType::MaxCount;
    }
    static bool IsValidRotation(QXBlockRotateType rotation) {
        return static_cast<int>(rotation) >= static_cast<int>(QXBlockRotateType::CW_0) &&
               static_cast<int>(rotation) <= static_cast<int>(QXBlockRotateType::CW_270);
    }
    // A real tile: T_001 ... T_024.
    static bool IsValidKind(QXBlockKindType kind) {
        return kind >= QXBlockKindType::T_001 && kind <= QXBlockKindType::T_024;
    }

    // side advanced n quarter turns (Left, Bottom, Right, Top, Left ...); n <= 0 and
    // an unknown side leave it as it is.
    static QXBlockDirType StepDir(QXBlockDirType side, int n) {
        if (!IsValidDir(side) || n <= 0) {
            return side;
        }
        const int count = static_cast<int>(QXBlockDirType::MaxCount);
        return static_cast<QXBlockDirType>((static_cast<int>(side) + n % count) % count);
    }
    static QXCoordinate GetNeighbourCoord(QXBlockDirType side, QXCoordinate coord) {
        switch (side) {
        case QXBlockDirType::Left:
            return {coord.x - 1, coord.y};
        case QXBlockDirType::Bottom:
            return {coord.x, coord.y + 1};
        case QXBlockDirType::Right:
            return {coord.x + 1, coord.y};
        case QXBlockDirType::Top:
            return {coord.x, coord.y - 1};
        default:
            return coord;
        }
    }
    static QXBlockDirType GetOppositeDir(QXBlockDirType side) {
        switch (side) {
        case QXBlockDirType::Left:
            return QXBlockDirType::Right;
        case QXBlockDirType::Bottom:
            return QXBlockDirType::Top;
        case QXBlockDirType::Right:
            return QXBlockDirType::Left;
        case QXBlockDirType::Top:
            return QXBlockDirType::Bottom;
        default:
            return QXBlockDirType::Left;
        }
    }
    static int ToIndex(int x, int y, int width) { return x + y * width; }
    // An unknown rotation restarts at CW_0.
    static QXBlockRotateType NextRotation(QXBlockRotateType rotation) {
        if (!IsValidRotation(rotation) || rotation == QXBlockRotateType::CW_270) {
            return QXBlockRotateType::CW_0;
        }
        return static_cast<QXBlockRotateType>(static_cast<int>(rotation) + 1);
    }
};
