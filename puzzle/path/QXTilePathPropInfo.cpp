/*
 * Turns the finished board into a grid of 50 by 50 points per cell and converts between board view
 * units and grid positions. BuildPathProps fills the point list row by row across the whole board,
 * so a point's place in the list is x + width * y, and the lookup by position depends on that
 * order. A second list keeps the places of the points that show something, for the random draw.
 * Both lists are a snapshot: Initialize has to set the board before a build, and a changed board
 * needs a new one.
 */
#include "puzzle/path/QXTilePathPropInfo.h"

#include "app/single/SGT.h"
#include "engine/util/Random.h"
#include "puzzle/board/QX3MBlock.h"
#include "puzzle/board/QX3MBlockUtil.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/math/QXCoordinateFloat.h"
#include "puzzle/math/QXMath.h"
#include "puzzle/stage/data/QXBlockKindInfo.h"
#include "puzzle/stage/data/QXStageCategory.h"

#include <cstddef>

namespace {

constexpr int Side = QXTilePathPropInfo::PointsPerCell;
// The middle of a cell lies between points 24 and 25, at 24.5. Turning about it maps 0..49 onto
// itself for every quarter turn.
constexpr float HalfSpan = (Side - 1) * 0.5f;
constexpr std::size_t InitialCapacity = 2048;

const std::vector<int32_t>* PathMaskOf(const QX3MBlock* tile) {
    if (!tile || !QX3MBlockUtil::IsValidKind(tile->m_Kind)) {
        return nullptr;
    }
    const QXStageCategory* stages = Module::SGT<QXStageCategory>::Instance();
    const QXBlockKindInfo* kind = stages ? stages->GetBlockKindInfo(tile->m_Kind) : nullptr;
    return kind ? &kind->PathInfoList : nullptr;
}

// A short mask or an unknown value in the data set shows nothing there rather
// than reading past the mask.
QXTilePathPropType MaskValue(const std::vector<int32_t>& mask, int column, int row) {
    if (column < 0 || row < 0 || column >= Side || row >= Side) {
        return QXTilePathPropType::None;
    }
    // Masks are stored row by row: column 3 of row 2 is entry 3 + 50 * 2 = 103.
    const std::size_t index = static_cast<std::size_t>(column + Side * row);
    if (index >= mask.size()) {
        return QXTilePathPropType::None;
    }
    const int32_t value = mask[index];
    if (value < 0 || value >= static_cast<int32_t>(QXTilePathPropType::MaxCount)) {
        return QXTilePathPropType::None;
    }
    return static_cast<QXTilePathPropType>(value);
}

} // namespace

QXTilePathPropInfo::QXTilePathPropInfo() {
    m_PathIndexList.reserve(InitialCapacity);
    m_PathPropList.reserve(InitialCapacity);
}

void QXTilePathPropInfo::Release() {
    m_Board = nullptr;
    m_PathIndexList.clear();
    m_PathPropList.clear();
}

// Without a board both sides are 1, so the range check in GetPathPropAtLocalPos passes only point
// (0, 0).
int QXTilePathPropInfo::GetPathWidth() const {
    return m_Board ? m_Board->m_BoardWidth * Side : 1;
}

int QXTilePathPropInfo::GetPathHeight() const {
    return m_Board ? m_Board->m_BoardHeight * Side : 1;
}

float QXTilePathPropInfo::GetCellSize() const {
    return m_Board ? static_cast<float>(m_Board->GetBoardCellSize()) : 1.0f;
}

void QXTilePathPropInfo::BuildPathProps() {
    m_PathIndexList.clear();
    m_PathPropList.clear();
    if (!m_Board) {
        return;
    }
    const int pathWidth = GetPathWidth();
    for (int r = 0; r < m_Board->m_BoardHeight; ++r) {
        // The point row runs outside the cell column, so one row crosses all cells before the next
        // begins. Swapping the loops would break the x + width * y order.
        for (int v = 0; v < Side; ++v) {
            for (int c = 0; c < m_Board->m_BoardWidth; ++c) {
                const QX3MBlock* tile = m_Board->GetBlockAt(QXCellRegionType::Board, c, r);
                const std::vector<int32_t>* mask = PathMaskOf(tile);
                const float degrees = tile ? static_cast<float>(tile->m_Rotation) * 90.0f : 0.0f;
                for (int u = 0; u < Side; ++u) {
                    QXTilePathPropType type = QXTilePathPropType::None;
                    if (mask) {
                        // Looks up the mask entry this point shows once the tile is turned. At
                        // rotation 2, point (0, 0) becomes (-24.5, -24.5), turns to (24.5, 24.5)
                        // and reads entry (49, 49); rounding removes the float error of the turn.
                        const QXCoordinateFloat turned = QXCoordinateFloat::Rotate(
                            {static_cast<float>(u) - HalfSpan, static_cast<float>(v) - HalfSpan}, degrees);
                        type = MaskValue(*mask, QXMath::RoundToInt(turned.x + HalfSpan),
                                         QXMath::RoundToInt(turned.y + HalfSpan));
                    }
                    // Points that show nothing are added too, or the positions after them would
                    // shift. On a board 3 cells wide, index 151 is x = 1, y = 1.
                    const int index = static_cast<int>(m_PathPropList.size());
                    QXTilePathProp& point = m_PathPropList.emplace_back();
                    point.SetX(index % pathWidth);
                    point.SetY(index / pathWidth);
                    point.SetPropType(type);
                    if (type != QXTilePathPropType::None) {
                        m_PathIndexList.push_back(index);
                    }
                }
            }
        }
    }
}

// Draws from the list of showing points, so empty ground needs no redraw. Gives nothing before a
// build or on a board without road or water.
std::optional<QXTilePathProp> QXTilePathPropInfo::GetRandomPathProp() const {
    if (m_PathIndexList.empty()) {
        return std::nullopt;
    }
    const int drawn = eng::Random::Range(0, static_cast<int>(m_PathIndexList.size()));
    const int index = m_PathIndexList[static_cast<std::size_t>(drawn)];
    if (index < 0 || index >= static_cast<int>(m_PathPropList.size())) {
        return std::nullopt;
    }
    const QXTilePathProp& point = m_PathPropList[static_cast<std::size_t>(index)];
    if (point.GetPropType() == QXTilePathPropType::None) {
        return std::nullopt;
    }
    return point;
}

QXCoordinate QXTilePathPropInfo::LocalPosToPathPos(float x, float y) const {
    if (!m_Board) {
        return {QXMath::RoundToInt(x * Side), QXMath::RoundToInt(y * -Side)};
    }
    const float s = GetCellSize();
    // Half the grid, less half a point, moves the origin from the centre to the first point. With
    // 3 cells of size 100, x = 1 gives 0.5 + 74.5 = 75.
    const float px = x * Side / s + static_cast<float>(GetPathWidth() - 1) * 0.5f;
    const float py = y * (-Side / s) + static_cast<float>(GetPathHeight() - 1) * 0.5f;
    return {QXMath::RoundToInt(px), QXMath::RoundToInt(py)};
}

std::optional<QXTilePathProp> QXTilePathPropInfo::GetPathPropAtLocalPos(float x, float y) const {
    const QXCoordinate p = LocalPosToPathPos(x, y);
    if (p.x < 0 || p.y < 0 || p.x >= GetPathWidth() || p.y >= GetPathHeight()) {
        return std::nullopt;
    }
    // Computed in 64 bits so that the product can't overflow int. The size check below covers a
    // list that is empty or was built for a smaller board.
    const long long index = static_cast<long long>(p.x) + static_cast<long long>(GetPathWidth()) * p.y;
    if (index >= static_cast<long long>(m_PathPropList.size())) {
        return std::nullopt;
    }
    return m_PathPropList[static_cast<std::size_t>(index)];
}

glm::vec3 QXTilePathPropInfo::PathPosToLocalPos(float x, float y, float z) const {
    if (!m_Board) {
        // Inverse of the conversion without a board: 0.02 is 1 / 50, with cell size 1 and no
        // centring.
        return {x * 0.02f, y * (1.0f / -Side), z};
    }
    const float s = GetCellSize();
    return {(x - static_cast<float>(GetPathWidth() - 1) * 0.5f) * s / Side,
            (y - static_cast<float>(GetPathHeight() - 1) * 0.5f) * (s / -Side), z};
}
