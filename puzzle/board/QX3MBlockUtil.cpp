/*
 * Gives the checks and steps on sides, kinds and rotations that the tile code builds on. The
 * functions keep no state and answer unknown values with a fixed fallback.
 */
#include "puzzle/board/QX3MBlockUtil.h"

bool QX3MBlockUtil::IsValidDir(QXBlockDirType side) {
    // The lower bound is tested as well, since a value cast from a negative number would otherwise
    // index before the array.
    return static_cast<int>(side) >= 0 && side < QXBlockDirType::MaxCount;
}

bool QX3MBlockUtil::IsValidRotation(QXBlockRotateType rotation) {
    return static_cast<int>(rotation) >= static_cast<int>(QXBlockRotateType::CW_0) &&
           static_cast<int>(rotation) <= static_cast<int>(QXBlockRotateType::CW_270);
}

bool QX3MBlockUtil::IsValidKind(QXBlockKindType kind) {
    // Works as long as the enumerators from T_001 to T_024 stay in one unbroken run.
    return kind >= QXBlockKindType::T_001 && kind <= QXBlockKindType::T_024;
}

QXBlockDirType QX3MBlockUtil::StepDir(QXBlockDirType side, int n) {
    if (!IsValidDir(side) || n <= 0) {
        return side;
    }
    const int count = static_cast<int>(QXBlockDirType::MaxCount);
    // Reducing n first keeps the sum small. Top advanced by 6 takes 6 % 4 = 2 steps, by way of
    // Left to Bottom.
    return static_cast<QXBlockDirType>((static_cast<int>(side) + n % count) % count);
}

// y grows downwards, and the result may lie off the grid, so the caller has to check it.
QXCoordinate QX3MBlockUtil::GetNeighbourCoord(QXBlockDirType side, QXCoordinate coord) {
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

QXBlockDirType QX3MBlockUtil::GetOppositeDir(QXBlockDirType side) {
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
        // An unknown side yields Left, which looks like a real answer; check the side beforehand
        // where that matters.
        return QXBlockDirType::Left;
    }
}

QXBlockRotateType QX3MBlockUtil::NextRotation(QXBlockRotateType rotation) {
    if (!IsValidRotation(rotation) || rotation == QXBlockRotateType::CW_270) {
        return QXBlockRotateType::CW_0;
    }
    return static_cast<QXBlockRotateType>(static_cast<int>(rotation) + 1);
}
