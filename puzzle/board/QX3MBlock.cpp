/*
 * Holds a tile's state and the arithmetic on it. Turning a tile changes its rotation alone; the
 * stored edges stay put, and the side asked for is mapped to a stored side on each read. Counters
 * and spare values are kept from falling below zero by the methods that lower them.
 */
#include "puzzle/board/QX3MBlock.h"

#include "puzzle/board/QX3MBlockUtil.h"

#include <algorithm>

QX3MBlock::QX3MBlock(QXBlockKindType kind) {
    // Reset sets the kind to Unusable, so the requested kind has to be written after it.
    Reset();
    m_Kind = kind;
}

// Leaves m_Id alone, which CreateBoardGrid relies on. The kind becomes Unusable rather than None,
// because None would mark the tile as free in the pool.
void QX3MBlock::Reset() {
    m_Rotation = QXBlockRotateType::CW_0;
    m_Kind = QXBlockKindType::Unusable;
    m_Edges.fill(QXBlockTileType::None);
    m_MoveCount = 0;
    m_RotateCount = 0;
    m_Cell = {-1, -1};
    m_Region = QXCellRegionType::None;
    m_IsStatic = false;
    m_IsNew = false;
}

QXBlockTileType QX3MBlock::GetEdgeForRotation(QXBlockDirType side, QXBlockRotateType rotation) const {
    if (!QX3MBlockUtil::IsValidDir(side) || !QX3MBlockUtil::IsValidRotation(rotation)) {
        return QXBlockTileType::None;
    }
    // After one clockwise quarter turn the left side shows what is stored for the bottom: Left
    // advanced by 1 is Bottom.
    return GetStoredEdge(QX3MBlockUtil::StepDir(side, static_cast<int>(rotation)));
}

void QX3MBlock::SetEdge(QXBlockDirType side, QXBlockTileType tileType) {
    if (QX3MBlockUtil::IsValidDir(side)) {
        m_Edges[static_cast<int>(side)] = tileType;
    }
}

QXBlockTileType QX3MBlock::GetStoredEdge(QXBlockDirType side) const {
    return QX3MBlockUtil::IsValidDir(side) ? m_Edges[static_cast<int>(side)] : QXBlockTileType::None;
}

// Compares stored edges, so the current rotation of either tile plays no part, nor does the kind.
// Edges A, B, A, B match B, A, B, A at the second try, r = 1.
bool QX3MBlock::IsSameShape(const QX3MBlock& other) const {
    for (int r = 0; r < 4; ++r) {
        const auto rotation = static_cast<QXBlockRotateType>(r);
        bool same = true;
        for (int d = 0; d < 4 && same; ++d) {
            const auto side = static_cast<QXBlockDirType>(d);
            same = GetStoredEdge(side) == other.GetEdgeForRotation(side, rotation);
        }
        if (same) {
            return true;
        }
    }
    return false;
}

void QX3MBlock::DecreaseMoveCount() {
    m_MoveCount = std::max(0, m_MoveCount - 1);
}

void QX3MBlock::DecreaseRotateCount() {
    m_RotateCount = std::max(0, m_RotateCount - 1);
}

void QX3MBlock::RotateCW() {
    m_Rotation = QX3MBlockUtil::NextRotation(m_Rotation);
}

void QX3MBlock::RotateCCW() {
    if (!QX3MBlockUtil::IsValidRotation(m_Rotation)) {
        m_Rotation = QXBlockRotateType::CW_0;
    } else if (m_Rotation == QXBlockRotateType::CW_0) {
        // Wraps by hand, as subtracting 1 from CW_0 would leave the valid range.
        m_Rotation = QXBlockRotateType::CW_270;
    } else {
        m_Rotation = static_cast<QXBlockRotateType>(static_cast<int>(m_Rotation) - 1);
    }
}

bool QX3MBlock::IsValidKind() const {
    return QX3MBlockUtil::IsValidKind(m_Kind);
}

void QX3MBlock::SetValues(int value1, int value2, int value3) {
    m_Value1 = m_InitValue1 = value1;
    m_Value2 = m_InitValue2 = value2;
    m_Value3 = m_InitValue3 = value3;
}

// Maps a slot to its current and initial value in one place; null pointers make the callers skip
// an unknown slot.
QX3MBlock::ValuePair QX3MBlock::Pair(int slot) {
    switch (slot) {
    case 1:
        return {&m_Value1, &m_InitValue1};
    case 2:
        return {&m_Value2, &m_InitValue2};
    case 3:
        return {&m_Value3, &m_InitValue3};
    default:
        return {nullptr, nullptr};
    }
}

void QX3MBlock::SetValue(int slot, int value) {
    if (const auto pair = Pair(slot); pair.value) {
        *pair.value = std::max(0, value);
    }
}

void QX3MBlock::AddValue(int slot, int delta) {
    if (const auto pair = Pair(slot); pair.value) {
        // The sum is formed in 64 bits so that it cannot overflow before the clamp: 2147483647
        // plus 1 stays 2147483647, and 5 plus -8 becomes 0.
        const long long sum = static_cast<long long>(*pair.value) + delta;
        *pair.value = static_cast<int>(std::clamp<long long>(sum, 0, 2147483647LL));
    }
}

void QX3MBlock::RestoreValue(int slot) {
    if (const auto pair = Pair(slot); pair.value) {
        *pair.value = *pair.initial;
    }
}

// Clears the initial value as well, so a later RestoreValue gives 0.
void QX3MBlock::ClearValue(int slot) {
    if (const auto pair = Pair(slot); pair.value) {
        *pair.value = 0;
        *pair.initial = 0;
    }
}

void QX3MBlock::ClearValues() {
    for (int slot = 1; slot <= 3; ++slot) {
        ClearValue(slot);
    }
}
