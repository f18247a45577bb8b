#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/board/QXCellPosDirType.h"
#include "puzzle/math/QXCoordinate.h"
#include "toolkit/core/Widget.h"

#include <glm/vec2.hpp>

class QX3MBoard;
class QX3MCell;

namespace eng {
class Transform;
}

// Places the board grid and the space grid in one local plane: UI content
// units, x to the right, y upward, both grids centred on the origin. Row 0 of a
// grid is its top row. Sizes are copied from the board by Refresh, so the copies
// stay valid until the next grid rebuild. Formulas run in single precision and
// rounding goes to the nearest integer with halves to even, so positions agree
// to the unit with the scatter and the saves made from them.
class QXCellPosCalculator {
public:
    struct CellRect {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
        // Borders included.
        bool Contains(float px, float py) const {
            return left <= px && px <= right && bottom <= py && py <= top;
        }
    };

    // The tile parent gives the plane's world placement, the bottom bar widget
    // the height kept clear at the bottom; either may be missing or go away.
    bool Initialize(eng::Transform* tileParent, const QX3MBoard* board, tk::Widget* bottomWidget);
    void Release();
    // false without a board.
    bool Refresh();
    bool Set(int boardWidth, int boardHeight, int boardCellWidth, int boardCellHeight, int spaceWidth,
             int spaceHeight, int spaceCellWidth, int spaceCellHeight);

    // Read from the board itself, not from the copies; 0 without a board.
    int GetBoardCellSize() const;
    float GetSpaceToBoardScale() const;
    int GetBoardCellWidth() const { return m_BoardCellWidth; }
    // How far the centre of the play area lies above the centre of the screen.
    float GetHalfScreenHeight() const;
    int GetBoardCellHeight() const { return m_BoardCellHeight; }

    glm::vec2 BoardCellToLocal(int x, int y) const { return {BoardColumnToLocalX(x), BoardRowToLocalY(y)}; }
    float BoardColumnToLocalX(int x) const;
    float BoardRowToLocalY(int y) const;
    glm::vec2 BoardCellToLocalTopLeft(int x, int y) const;
    // With `centred`, the centre of a tile whose footprint is anchored at (x, y).
    glm::vec2 SpaceCellToLocal(int x, int y, bool centred) const;
    float SpaceColumnToLocalX(int x) const;
    float SpaceRowToLocalY(int y) const;

    // The space cell whose centre is nearest.
    QXCoordinate LocalToSpaceCoord(float px, float py) const;
    float LocalXToSpaceColumn(float px) const;
    float LocalYToSpaceRow(float py) const;
    float LocalXToBoardColumn(float px) const;
    float LocalYToBoardRow(float py) const;
    glm::vec2 LocalToBoardCoord(float px, float py) const {
        return {LocalXToBoardColumn(px), LocalYToBoardRow(py)};
    }
    // The space cell under the top-left corner of a board cell, the board's
    // footprint centred on the space grid.
    QXCoordinate BoardCellToSpaceCoord(int x, int y) const;

    // Half sizes are whole units: odd cell sizes leave a one-unit gap between
    // neighbouring rectangles.
    CellRect GetBoardCellRect(int x, int y, float margin) const;
    CellRect GetRectAround(float px, float py, float margin) const;
    float GetBoardCellEdge(float v, QXCellPosDirType side) const;
    float GetSpaceCellEdge(float v, QXCellPosDirType side) const;

    // The snap-sized square around the point, raised by GetHalfScreenHeight, lies
    // in the safe content area: below the notch, above the notch, the ad banner
    // and the bottom bar.
    bool IsSpaceCellOnScreen(float px, float py) const;
    // Through the tile parent's transform; without one the point is unchanged.
    glm::vec2 LocalToWorld(float px, float py) const;
    glm::vec2 WorldToLocal(float wx, float wy) const;

    // Every cell of the footprint anchored at `cell` exists, is usable and is free
    // or holds tile `blockId` (-1 asks for free cells).
    bool CanPlaceTile(const QX3MCell* cell, int blockId) const;
    bool IsInTileSquare(QXCoordinate anchor, QXCoordinate point) const;

    // The first usable board cell (x outer, y inner) whose rectangle holds the
    // point; null when there is none.
    QX3MCell* FindBoardCellAt(float px, float py, float pz) const;
    // The space cell nearest to a dragged tile's centre where the tile fits,
    // searched within `halfRange` space cells around where its footprint would
    // start. A tile dragged inside the space grid may also land on a tile it
    // overlaps (the anchor of that tile, for a swap); one from the board may not.
    QX3MCell* FindNearestSpaceCell(int blockId, QXCellRegionType region, float px, float py, float pz,
                                   int halfRange) const;

    int m_BoardWidth = 0;
    int m_BoardHeight = 0;
    int m_BoardCellWidth = 0;
    int m_BoardCellHeight = 0;
    int m_SpaceWidth = 0;
    int m_SpaceHeight = 0;
    int m_SpaceCellWidth = 0;
    int m_SpaceCellHeight = 0;

private:
    static float HalfEdge(float v, QXCellPosDirType side, int width, int height);
    float BottomBarHeight() const;

    eng::Ref<eng::Object> m_TileParent;
    const QX3MBoard* m_Board = nullptr;
    eng::Ref<tk::Widget> m_BottomWidget;
};
