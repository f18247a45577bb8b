/*
 * Stores which tile lies on one floor cell, the cell's coordinate and two independent flags. The
 * setters store what they are given, and HasTile follows from the id alone.
 */
#pragma once

#include "puzzle/math/QXCoordinate.h"

// A floor cell of the decoration area; tile id 0 means empty.
class QXMyParkBoardCell {
public:
    bool Initialize();
    void Release() {}
    bool HasTile() const { return m_TileID != 0; }
    // Leaves the flags as they are, unlike Initialize.
    void ClearTile() { m_TileID = 0; }

    int GetTileID() const { return m_TileID; }
    void SetTileID(int tileID) { m_TileID = tileID; }
    QXCoordinate GetCoord() const { return m_Coord; }
    void SetCoord(QXCoordinate coord) { m_Coord = coord; }
    bool GetFlag1() const { return m_Flag1; }
    void SetFlag1(bool flag) { m_Flag1 = flag; }
    bool GetFlag2() const { return m_Flag2; }
    void SetFlag2(bool flag) { m_Flag2 = flag; }

private:
    int m_TileID = 0;
    QXCoordinate m_Coord{};
    bool m_Flag1 = false;
    bool m_Flag2 = false;
};
