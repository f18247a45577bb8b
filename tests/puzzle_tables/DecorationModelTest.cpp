/*
 * Checks the tile and cell models used for decorating a park. A tile stores one edge type per side
 * plus a rotation, and the edge seen on a side depends on both. Cells refer to tiles by integer id
 * only: a piece cell holds an ordered list of them, a board cell a single one.
 */
#include "puzzle/mypark/QXMyParkBoardCell.h"
#include "puzzle/mypark/QXMyParkPieceCell.h"
#include "puzzle/mypark/QXMyParkTile.h"

#include <gtest/gtest.h>

namespace {

// The four sides get four different values, so the value shown tells which stored edge was turned
// there.
QXMyParkTile TileWithEdges() {
    QXMyParkTile tile;
    tile.Reset();
    tile.SetEdge(QXBlockDirType::Left, QXBlockTileType::Road);
    tile.SetEdge(QXBlockDirType::Bottom, QXBlockTileType::None);
    tile.SetEdge(QXBlockDirType::Right, QXBlockTileType::Castle);
    tile.SetEdge(QXBlockDirType::Top, QXBlockTileType::Grass);
    return tile;
}

TEST(MyParkTileTest, ASideShowsTheEdgeItsRotationBringsThere) {
    const QXMyParkTile tile = TileWithEdges();
    struct Case {
        QXBlockRotateType rotation;
        QXBlockDirType side;
        QXBlockTileType shown;
    };
    // Turning is clockwise: at CW_90 the bottom edge (None) arrives at the left and the left edge
    // (Road) at the top. In the last two rows the side or the rotation is out of range, which
    // reads as None.
    const Case cases[] = {
        {QXBlockRotateType::CW_0, QXBlockDirType::Left, QXBlockTileType::Road},
        {QXBlockRotateType::CW_90, QXBlockDirType::Left, QXBlockTileType::None},
        {QXBlockRotateType::CW_90, QXBlockDirType::Top, QXBlockTileType::Road},
        {QXBlockRotateType::CW_180, QXBlockDirType::Left, QXBlockTileType::Castle},
        {QXBlockRotateType::CW_270, QXBlockDirType::Left, QXBlockTileType::Grass},
        {QXBlockRotateType::CW_270, QXBlockDirType::MaxCount, QXBlockTileType::None},
        {static_cast<QXBlockRotateType>(7), QXBlockDirType::Left, QXBlockTileType::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tile.GetEdgeAt(c.side, c.rotation), c.shown)
            << static_cast<int>(c.rotation) << " " << static_cast<int>(c.side);
    }
}

TEST(MyParkTileTest, RotationsWrapAndResetClearsEverything) {
    QXMyParkTile tile = TileWithEdges();
    // One step back from CW_0 wraps to CW_270, where GetEdge already answers for the turned tile:
    // the left side shows the top edge, Grass.
    tile.RotateCCW();
    EXPECT_EQ(tile.GetRotateType(), QXBlockRotateType::CW_270);
    EXPECT_EQ(tile.GetEdge(QXBlockDirType::Left), QXBlockTileType::Grass);
    tile.RotateCW();
    EXPECT_EQ(tile.GetRotateType(), QXBlockRotateType::CW_0);
    tile.SetCoord({3, 4});
    tile.SetRegionType(QXMyParkCellRegionType::Floor);
    tile.SetKindType(QXBlockKindType::T_004);
    tile.Reset();
    EXPECT_EQ(tile.GetCoord(), (QXCoordinate{-1, -1}));
    EXPECT_EQ(tile.GetRegionType(), QXMyParkCellRegionType::None);
    EXPECT_EQ(tile.GetKindType(), QXBlockKindType::Unusable);
    EXPECT_EQ(tile.GetEdge(QXBlockDirType::Right), QXBlockTileType::None);
}

TEST(MyParkCellTest, PieceCellsKeepTheirTilesInOrderAndBoardCellsOneTile) {
    QXMyParkPieceCell piece;
    ASSERT_TRUE(piece.Initialize(QXBlockKindType::T_002));
    for (int id : {7, 8, 7}) {
        piece.AddTile(id);
    }
    // Only the first match goes, so 7, 8, 7 becomes 8, 7; removing the unknown 99 changes nothing.
    piece.RemoveTile(7);
    piece.RemoveTile(99);
    EXPECT_EQ(piece.GetTileIDList(), (std::vector<int>{8, 7}));
    EXPECT_EQ(piece.GetTileAt(1), 7);
    // An index past either end gives 0 instead of failing.
    EXPECT_EQ(piece.GetTileAt(2), 0);
    EXPECT_EQ(piece.GetTileAt(-1), 0);
    // Initializing again drops the old ids along with the old kind.
    ASSERT_TRUE(piece.Initialize(QXBlockKindType::T_005));
    EXPECT_EQ(piece.GetCount(), 0);
    EXPECT_EQ(piece.GetKindType(), QXBlockKindType::T_005);

    QXMyParkBoardCell cell;
    // The cell is filled first to show that Initialize clears both the tile and the flag.
    cell.SetTileID(5);
    cell.SetFlag1(true);
    ASSERT_TRUE(cell.Initialize());
    EXPECT_FALSE(cell.HasTile());
    EXPECT_FALSE(cell.GetFlag1());
    cell.SetTileID(5);
    EXPECT_TRUE(cell.HasTile());
    cell.ClearTile();
    EXPECT_FALSE(cell.HasTile());
}

} // namespace
