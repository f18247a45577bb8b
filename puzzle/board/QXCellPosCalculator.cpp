/*
 * Converts between grid cells and positions in the local plane, and searches for the cell a
 * dragged tile can land on. Refresh copies the grid sizes from the board into the members the
 * conversions calculate with, so it or Set has to run before them. Snap counts and cell contents
 * are read from the board at call time instead. The search turns a tile centre into an anchor
 * coordinate, tests the footprints around it with CanPlaceTile and measures distances back through
 * SpaceCellToLocal.
 */
#include "puzzle/board/QXCellPosCalculator.h"

#include "engine/core/Transform.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/math/QXMath.h"
#include "ui/screen/QXSafeRect.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

bool QXCellPosCalculator::Initialize(eng::Transform* tileParent, const QX3MBoard* board,
                                     tk::Widget* bottomWidget) {
    // Keeps the transform's object; LocalToWorld and WorldToLocal test it for null and fetch its
    // transform anew at each call.
    m_TileParent = tileParent ? &tileParent->GetObject() : nullptr;
    m_Board = board;
    m_BottomWidget = bottomWidget;
    return true;
}

void QXCellPosCalculator::Release() {
    m_TileParent.Reset();
    m_Board = nullptr;
    m_BottomWidget.Reset();
}

float QXCellPosCalculator::BottomBarHeight() const {
    const tk::Widget* widget = m_BottomWidget.Get();
    return widget ? static_cast<float>(widget->Height()) : 0.0f;
}

float QXCellPosCalculator::GetHalfScreenHeight() const {
    return (BottomBarHeight() + static_cast<float>(QXSafeRect::BannerOffset)) * 0.5f;
}

bool QXCellPosCalculator::IsSpaceCellOnScreen(float px, float py) const {
    const float d = (m_Board ? static_cast<float>(m_Board->m_SnapSize) : 0.0f) * 0.5f;
    const int a = QXSafeRect::GetContentWidth();
    const int b = QXSafeRect::GetContentHeight();
    const int c = QXSafeRect::GetNotchOffset();
    const float g = GetHalfScreenHeight();

    const float left = static_cast<float>((-a) / 2);
    const float right = static_cast<float>(a / 2);
    // A square that just touches a limit still counts as inside, here and in the vertical tests.
    if (px - d < left || px + d < left || px - d > right || px + d > right) {
        return false;
    }
    const float top = static_cast<float>(b / 2 - c);
    if (py + d + g > top || py - d + g > top) {
        return false;
    }
    // With height 1920, notch 50, banner 100 and bar 200, top is 910 and bottom is 50 - 960 + 100
    // + 200 = -610. The middle of that range is 150, which equals g, so local y 0 falls in the
    // centre of the free area.
    const float bottom = static_cast<float>(c + (-b) / 2 + QXSafeRect::BannerOffset) + BottomBarHeight();
    return py + d + g >= bottom && py - d + g >= bottom;
}

glm::vec2 QXCellPosCalculator::LocalToWorld(float px, float py) const {
    const eng::Object* parent = m_TileParent.Get();
    if (!parent) {
        return {px, py};
    }
    const glm::vec3 world = parent->GetTransform().TransformPoint({px, py, 0.0f});
    return {world.x, world.y};
}

glm::vec2 QXCellPosCalculator::WorldToLocal(float wx, float wy) const {
    const eng::Object* parent = m_TileParent.Get();
    if (!parent) {
        return {wx, wy};
    }
    const glm::vec3 local = parent->GetTransform().InverseTransformPoint({wx, wy, 0.0f});
    return {local.x, local.y};
}

bool QXCellPosCalculator::Refresh() {
    if (!m_Board) {
        return false;
    }
    // One size serves as both width and height, so cells set through here are square.
    const int boardCell = m_Board->GetBoardCellSize();
    return Set(m_Board->m_BoardWidth, m_Board->m_BoardHeight, boardCell, boardCell, m_Board->m_SpaceWidth,
               m_Board->m_SpaceHeight, m_Board->m_SnapSize, m_Board->m_SnapSize);
}

// The cell sizes become divisors in the local-to-grid conversions, so they must be non-zero before
// those run.
bool QXCellPosCalculator::Set(int boardWidth, int boardHeight, int boardCellWidth, int boardCellHeight,
                              int spaceWidth, int spaceHeight, int spaceCellWidth, int spaceCellHeight) {
    m_BoardWidth = boardWidth;
    m_BoardHeight = boardHeight;
    m_BoardCellWidth = boardCellWidth;
    m_BoardCellHeight = boardCellHeight;
    m_SpaceWidth = spaceWidth;
    m_SpaceHeight = spaceHeight;
    m_SpaceCellWidth = spaceCellWidth;
    m_SpaceCellHeight = spaceCellHeight;
    return true;
}

int QXCellPosCalculator::GetBoardCellSize() const {
    return m_Board ? m_Board->GetBoardCellSize() : 0;
}

float QXCellPosCalculator::GetSpaceToBoardScale() const {
    // A zero board snap count gives 0 rather than a division by zero. Otherwise, space count 2 and
    // board count 4 give 0.5.
    if (!m_Board || m_Board->m_BoardSnapCount == 0) {
        return 0.0f;
    }
    return static_cast<float>(m_Board->m_SpaceSnapCount) / static_cast<float>(m_Board->m_BoardSnapCount);
}

float QXCellPosCalculator::BoardColumnToLocalX(int x) const {
    const float cw = static_cast<float>(m_BoardCellWidth);
    // Shifts the columns by half the grid width to centre them on 0. With 4 columns of 100, column
    // 0 lies at 50 - 200 = -150 and column 3 at 150.
    return cw * static_cast<float>(x) + (cw * 0.5f + static_cast<float>(m_BoardWidth) * (-cw) * 0.5f);
}

float QXCellPosCalculator::BoardRowToLocalY(int y) const {
    const float ch = static_cast<float>(m_BoardCellHeight);
    // The row is subtracted because y points up. With 4 rows of 100, row 0 lies at 200 - 50 = 150
    // and row 3 at -150.
    return static_cast<float>(m_BoardHeight) * ch * 0.5f - ch * 0.5f - ch * static_cast<float>(y);
}

glm::vec2 QXCellPosCalculator::BoardCellToLocalTopLeft(int x, int y) const {
    const glm::vec2 centre = BoardCellToLocal(x, y);
    return {centre.x - static_cast<float>(m_BoardCellWidth) * 0.5f,
            centre.y + static_cast<float>(m_BoardCellHeight) * 0.5f};
}

glm::vec2 QXCellPosCalculator::SpaceCellToLocal(int x, int y, bool centred) const {
    glm::vec2 position(SpaceColumnToLocalX(x), SpaceRowToLocalY(y));
    if (centred && m_Board) {
        const float s = static_cast<float>(m_Board->m_SnapSize);
        const float n = static_cast<float>(m_Board->m_SpaceSnapCount);
        // Moves from the centre of the anchor cell to the centre of the n by n footprint, which
        // extends right and down. With s = 10 and n = 4 the shift is 20 - 5 = 15 units on each
        // axis.
        position.x = position.x + s * n * 0.5f - s * 0.5f;
        position.y = position.y - s * n * 0.5f + s * 0.5f;
    }
    return position;
}

float QXCellPosCalculator::SpaceColumnToLocalX(int x) const {
    const float cw = static_cast<float>(m_SpaceCellWidth);
    return cw * static_cast<float>(x) + (cw * 0.5f + static_cast<float>(m_SpaceWidth) * (-cw) * 0.5f);
}

float QXCellPosCalculator::SpaceRowToLocalY(int y) const {
    const float ch = static_cast<float>(m_SpaceCellHeight);
    return static_cast<float>(m_SpaceHeight) * ch * 0.5f - ch * 0.5f - ch * static_cast<float>(y);
}

// The result is not clamped: a point outside the grid gives a coordinate outside it, so callers
// have to check the range.
QXCoordinate QXCellPosCalculator::LocalToSpaceCoord(float px, float py) const {
    return {QXMath::RoundToInt(LocalXToSpaceColumn(px)), QXMath::RoundToInt(LocalYToSpaceRow(py))};
}

float QXCellPosCalculator::LocalXToSpaceColumn(float px) const {
    const float cw = static_cast<float>(m_SpaceCellWidth);
    // Inverse of SpaceColumnToLocalX, with the fraction kept. With 4 columns of 100, px = -150
    // gives 0 and px = -90 gives 0.6, which LocalToSpaceCoord rounds to column 1.
    return (px - cw * 0.5f + static_cast<float>(m_SpaceWidth) * cw * 0.5f) / cw;
}

float QXCellPosCalculator::LocalYToSpaceRow(float py) const {
    const float ch = static_cast<float>(m_SpaceCellHeight);
    return (static_cast<float>(m_SpaceHeight) * ch * 0.5f - (ch * 0.5f + py)) / ch;
}

float QXCellPosCalculator::LocalXToBoardColumn(float px) const {
    const float cw = static_cast<float>(m_BoardCellWidth);
    return (px - cw * 0.5f + static_cast<float>(m_BoardWidth) * cw * 0.5f) / cw;
}

float QXCellPosCalculator::LocalYToBoardRow(float py) const {
    const float ch = static_cast<float>(m_BoardCellHeight);
    return (static_cast<float>(m_BoardHeight) * ch * 0.5f - (ch * 0.5f + py)) / ch;
}

// Each board cell spans n space cells. With 20 space columns, 4 board columns and n = 4, offsetX
// is 10 - 8 = 2, so board column 1 starts at space column 6.
QXCoordinate QXCellPosCalculator::BoardCellToSpaceCoord(int x, int y) const {
    const float n = m_Board ? static_cast<float>(m_Board->m_BoardSnapCount) : 0.0f;
    const float offsetX =
        static_cast<float>(m_SpaceWidth) * 0.5f - static_cast<float>(m_BoardWidth) * 0.5f * n;
    const float offsetY =
        static_cast<float>(m_SpaceHeight) * 0.5f - static_cast<float>(m_BoardHeight) * 0.5f * n;
    return {QXMath::RoundToInt(n * static_cast<float>(x) + offsetX),
            QXMath::RoundToInt(n * static_cast<float>(y) + offsetY)};
}

QXCellPosCalculator::CellRect QXCellPosCalculator::GetBoardCellRect(int x, int y, float margin) const {
    const glm::vec2 centre = BoardCellToLocal(x, y);
    return GetRectAround(centre.x, centre.y, margin);
}

QXCellPosCalculator::CellRect QXCellPosCalculator::GetRectAround(float px, float py, float margin) const {
    // Integer division comes before the cast: a width of 101 gives a half of 50, not 50.5.
    const float halfWidth = static_cast<float>(m_BoardCellWidth / 2);
    const float halfHeight = static_cast<float>(m_BoardCellHeight / 2);
    return {px - halfWidth - margin, px + halfWidth + margin, py + halfHeight + margin,
            py - halfHeight - margin};
}

float QXCellPosCalculator::GetBoardCellEdge(float v, QXCellPosDirType side) const {
    return HalfEdge(v, side, m_BoardCellWidth, m_BoardCellHeight);
}

float QXCellPosCalculator::GetSpaceCellEdge(float v, QXCellPosDirType side) const {
    return HalfEdge(v, side, m_SpaceCellWidth, m_SpaceCellHeight);
}

// Here v is an x for Left and Right and a y for Top and Bottom. Any other side returns v
// unchanged.
float QXCellPosCalculator::HalfEdge(float v, QXCellPosDirType side, int width, int height) {
    switch (side) {
    case QXCellPosDirType::Left:
        return v - static_cast<float>(width / 2);
    case QXCellPosDirType::Right:
        return v + static_cast<float>(width / 2);
    case QXCellPosDirType::Top:
        return v + static_cast<float>(height / 2);
    case QXCellPosDirType::Bottom:
        return v - static_cast<float>(height / 2);
    default:
        return v;
    }
}

// The footprint runs from the anchor towards higher x and y: an anchor at column 3 with n = 2
// covers columns 3 and 4.
bool QXCellPosCalculator::CanPlaceTile(const QX3MCell* cell, int blockId) const {
    if (!cell || !m_Board) {
        return false;
    }
    const int n = m_Board->m_SpaceSnapCount;
    for (int dx = 0; dx < n; ++dx) {
        for (int dy = 0; dy < n; ++dy) {
            // Widened so that adding the offset cannot overflow an int. The upper bounds are
            // tested before the values are narrowed again.
            const long long a = static_cast<long long>(cell->m_Coord.x) + dx;
            const long long b = static_cast<long long>(cell->m_Coord.y) + dy;
            if (a >= m_Board->m_SpaceWidth || b >= m_Board->m_SpaceHeight) {
                return false;
            }
            const QX3MCell* covered = m_Board->GetSpaceCell(static_cast<int>(a), static_cast<int>(b));
            // Cells that already hold blockId count as free, which lets a tile move by less than
            // its own size and overlap its old place.
            if (!covered || covered->m_UsableType == QXCellUsableType::Unusable ||
                (covered->m_BlockId != -1 && covered->m_BlockId != blockId)) {
                return false;
            }
        }
    }
    return true;
}

bool QXCellPosCalculator::IsInTileSquare(QXCoordinate anchor, QXCoordinate point) const {
    // The square is half-open: with n = 2 and the anchor at 3, points 3 and 4 are inside and 5 is
    // not. Without a board n is 0 and no point matches.
    const long long n = m_Board ? m_Board->m_SpaceSnapCount : 0;
    return anchor.x <= point.x && point.x < anchor.x + n && anchor.y <= point.y && point.y < anchor.y + n;
}

QX3MCell* QXCellPosCalculator::FindBoardCellAt(float px, float py, float /*pz*/) const {
    if (!m_Board) {
        return nullptr;
    }
    for (int x = 0; x < m_BoardWidth; ++x) {
        for (int y = 0; y < m_BoardHeight; ++y) {
            QX3MCell* cell = m_Board->GetBoardCell(x, y);
            // Rectangles of neighbouring cells with even sizes share a border, and Contains
            // includes it. A point on it goes to the usable cell with the lower column or row,
            // because the loops reach that one first.
            if (cell && cell->m_UsableType != QXCellUsableType::Unusable &&
                GetBoardCellRect(x, y, 0.0f).Contains(px, py)) {
                return cell;
            }
        }
    }
    return nullptr;
}

QX3MCell* QXCellPosCalculator::FindNearestSpaceCell(int blockId, QXCellRegionType region, float px, float py,
                                                    float pz) const {
    return FindNearestSpaceCell(blockId, region, px, py, pz,
                                QXGamePropertyData::GetOrDefault().m_FindSpaceCellCoordHalfRange);
}

QX3MCell* QXCellPosCalculator::FindNearestSpaceCell(int blockId, QXCellRegionType region, float px, float py,
                                                    float pz, int halfRange) const {
    if (!m_Board) {
        return nullptr;
    }
    const float s = static_cast<float>(m_Board->m_SnapSize);
    const float half = s * static_cast<float>(m_Board->m_SpaceSnapCount) * 0.5f;
    // Reverses the centred shift of SpaceCellToLocal, going from the tile's centre to the centre
    // of its top-left cell before rounding. With s = 10 and a snap count of 4, that is 15 units
    // left and 15 up.
    const QXCoordinate anchor = LocalToSpaceCoord(px - half + s * 0.5f, py + half - s * 0.5f);

    // The window is half-open and clipped to the grid. In a wide enough grid, anchor 10 with
    // halfRange 3 searches columns 7 to 12, and a halfRange of 0 searches nothing.
    const long long fromX = std::max(0LL, static_cast<long long>(anchor.x) - halfRange);
    const long long toX = std::min<long long>(m_SpaceWidth, static_cast<long long>(anchor.x) + halfRange);
    const long long fromY = std::max(0LL, static_cast<long long>(anchor.y) - halfRange);
    const long long toY = std::min<long long>(m_SpaceHeight, static_cast<long long>(anchor.y) + halfRange);

    QX3MCell* best = nullptr;
    float bestDistance = FLT_MAX;
    for (long long x = fromX; x < toX; ++x) {
        for (long long y = fromY; y < toY; ++y) {
            QX3MCell* cell = m_Board->GetSpaceCell(static_cast<int>(x), static_cast<int>(y));
            if (!cell) {
                continue;
            }
            QX3MCell* candidate = cell;
            if (!CanPlaceTile(cell, blockId)) {
                // The tile does not fit here, so the cell only stays in play as a swap: it must
                // hold another tile and lie within the dragged tile's own footprint.
                if (region == QXCellRegionType::Board || cell->m_BlockId == -1 ||
                    cell->m_BlockId == blockId || !IsInTileSquare(anchor, cell->m_Coord)) {
                    continue;
                }
                const QX3MBlock* overlapped = m_Board->GetBlockById(cell->m_BlockId);
                // The overlapped tile's anchor replaces the cell, so several covered cells of one
                // tile lead to the same candidate. The returned cell can therefore be one that
                // CanPlaceTile refuses.
                candidate =
                    overlapped ? m_Board->GetSpaceCell(overlapped->m_Cell.x, overlapped->m_Cell.y) : nullptr;
                if (!candidate) {
                    continue;
                }
            }
            const glm::vec2 centre = SpaceCellToLocal(candidate->m_Coord.x, candidate->m_Coord.y, true);
            const float dx = px - centre.x;
            const float dy = py - centre.y;
            // pz adds the same amount for every candidate, so it changes the distance but not the
            // intended ranking.
            const float distance = std::sqrt(dx * dx + dy * dy + pz * pz);
            // The strict comparison keeps the first candidate on a tie, meaning the one found at
            // the lower x, then the lower y.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = candidate;
            }
        }
    }
    return best;
}
