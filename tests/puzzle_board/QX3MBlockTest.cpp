/*
 * Tests a single tile and its helper functions: edges under rotation, reset, counters, spare
 * values, shape comparison and direction arithmetic. The tile keeps its edges as stored and works
 * out the shown ones from its rotation, so the tests compare shown and stored edges separately.
 * Sides run in the order Left, Bottom, Right, Top throughout, which is also the order of the edge
 * arrays and of the stepping helpers. Values outside the enums are passed on purpose to pin down
 * what happens with them.
 */
#include "puzzle/board/QX3MBlock.h"
#include "puzzle/board/QX3MBlockUtil.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Dir = QXBlockDirType;
using Edge = QXBlockTileType;
using Rot = QXBlockRotateType;

// Leaves the rotation at its initial CW_0, so the shown edges equal the arguments until the tile
// is turned.
QX3MBlock MakeTile(Edge left, Edge bottom, Edge right, Edge top) {
    QX3MBlock tile(QXBlockKindType::T_001);
    tile.SetEdge(Dir::Left, left);
    tile.SetEdge(Dir::Bottom, bottom);
    tile.SetEdge(Dir::Right, right);
    tile.SetEdge(Dir::Top, top);
    return tile;
}

// Shown edges as {Left, Bottom, Right, Top}.
std::array<Edge, 4> Shown(const QX3MBlock& tile) {
    return {tile.GetEdge(Dir::Left), tile.GetEdge(Dir::Bottom), tile.GetEdge(Dir::Right),
            tile.GetEdge(Dir::Top)};
}

TEST(QX3MBlockTest, EdgesTurnWithTheTile) {
    // Stored Left Road, Bottom Grass, Right Castle, Top None.
    const struct {
        Rot rotation;
        std::array<Edge, 4> shown;
    } cases[] = {
        {Rot::CW_0, {Edge::Road, Edge::Grass, Edge::Castle, Edge::None}},
        {Rot::CW_90, {Edge::Grass, Edge::Castle, Edge::None, Edge::Road}},
        {Rot::CW_180, {Edge::Castle, Edge::None, Edge::Road, Edge::Grass}},
        {Rot::CW_270, {Edge::None, Edge::Road, Edge::Grass, Edge::Castle}},
    };
    QX3MBlock tile = MakeTile(Edge::Road, Edge::Grass, Edge::Castle, Edge::None);
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(tile), c.shown) << "rotation " << static_cast<int>(tile.m_Rotation);
        // Asks about a rotation passed in, without turning the tile; the next check confirms that
        // the tile's own rotation matches the case.
        EXPECT_EQ(tile.GetEdgeForRotation(Dir::Top, c.rotation), c.shown[3]);
        EXPECT_EQ(tile.m_Rotation, c.rotation);
        // Turning comes last, so the tile enters the next case already rotated. The cases
        // therefore have to stay in clockwise order.
        tile.RotateCW();
    }
    EXPECT_EQ(tile.m_Rotation, Rot::CW_0) << "four quarter turns come back";
    tile.RotateCCW();
    EXPECT_EQ(tile.m_Rotation, Rot::CW_270);
    EXPECT_EQ(tile.GetStoredEdge(Dir::Left), Edge::Road) << "turning never rewrites stored edges";
}

TEST(QX3MBlockTest, UnknownSidesAndRotationsShowNothing) {
    QX3MBlock tile = MakeTile(Edge::Road, Edge::Road, Edge::Road, Edge::Road);
    EXPECT_EQ(tile.GetEdge(Dir::MaxCount), Edge::None);
    EXPECT_EQ(tile.GetEdge(static_cast<Dir>(-1)), Edge::None);
    // Rotations run from 0 to 3, so 4 is the first value past the end. It shows None and does not
    // wrap to CW_0.
    EXPECT_EQ(tile.GetEdgeForRotation(Dir::Left, static_cast<Rot>(4)), Edge::None);
    EXPECT_EQ(tile.GetEdgeForRotation(Dir::Left, static_cast<Rot>(-2)), Edge::None);
    // Writing to an unknown side must not spill into one of the four real edges.
    tile.SetEdge(static_cast<Dir>(9), Edge::Castle);
    EXPECT_EQ(Shown(tile), (std::array<Edge, 4>{Edge::Road, Edge::Road, Edge::Road, Edge::Road}));

    // Turning from an unknown rotation lands on CW_0 in both directions and does not step on from
    // the bad value.
    tile.m_Rotation = static_cast<Rot>(7);
    tile.RotateCW();
    EXPECT_EQ(tile.m_Rotation, Rot::CW_0);
    tile.m_Rotation = static_cast<Rot>(-3);
    tile.RotateCCW();
    EXPECT_EQ(tile.m_Rotation, Rot::CW_0);
}

TEST(QX3MBlockTest, ResetKeepsSpareValuesAndCountersStopAtZero) {
    QX3MBlock tile(QXBlockKindType::T_005);
    EXPECT_EQ(tile.m_Kind, QXBlockKindType::T_005);
    EXPECT_EQ(tile.m_Cell, QXCoordinate(-1, -1));
    tile.SetValues(4, 5, 6);
    tile.m_IsStatic = tile.m_IsNew = true;
    tile.m_Region = QXCellRegionType::Board;
    tile.SetCell(2, 3);
    tile.SetEdge(Dir::Top, Edge::Castle);
    tile.RotateCW();
    // Both counters must read 0 after a decrease and not drop to -1.
    tile.DecreaseMoveCount();
    tile.DecreaseRotateCount();
    EXPECT_EQ(tile.m_MoveCount, 0);
    EXPECT_EQ(tile.m_RotateCount, 0);
    // Gives Reset a raised move count to clear.
    tile.IncreaseMoveCount();
    tile.Reset();
    EXPECT_EQ(tile.m_Kind, QXBlockKindType::Unusable);
    EXPECT_EQ(tile.m_Rotation, Rot::CW_0);
    EXPECT_EQ(tile.m_Cell, QXCoordinate(-1, -1));
    EXPECT_EQ(tile.m_Region, QXCellRegionType::None);
    EXPECT_EQ(tile.GetStoredEdge(Dir::Top), Edge::None);
    EXPECT_EQ(tile.m_MoveCount, 0);
    EXPECT_FALSE(tile.m_IsStatic || tile.m_IsNew);
    // Reset clears placement, edges, flags and counters, but the current and initial spare values
    // from SetValues(4, 5, 6) survive it. Callers that want them gone have to clear them
    // separately.
    EXPECT_EQ(tile.m_Value2, 5);
    EXPECT_EQ(tile.m_InitValue3, 6);

    tile.SetCell(1, 1);
    tile.m_Region = QXCellRegionType::Space;
    tile.ClearCell();
    EXPECT_EQ(tile.m_Cell, QXCoordinate(-1, -1));
    EXPECT_EQ(tile.m_Region, QXCellRegionType::Space) << "ClearCell leaves the region";
}

TEST(QX3MBlockTest, SpareValuesClampAtZeroAndRestore) {
    QX3MBlock tile(QXBlockKindType::T_001);
    // Sets the current and the initial value of each slot, which is what RestoreValue reads later.
    tile.SetValues(3, 7, 9);
    // 3 - 10 would be -7 and is clamped to 0; the negative SetValue below is clamped the same way,
    // while 9 + 2 gives 11.
    tile.AddValue(1, -10);
    tile.SetValue(2, -4);
    tile.AddValue(3, 2);
    EXPECT_EQ(tile.m_Value1, 0);
    EXPECT_EQ(tile.m_Value2, 0);
    EXPECT_EQ(tile.m_Value3, 11);
    // The initial 3 was not changed by AddValue, so it can be brought back.
    tile.RestoreValue(1);
    EXPECT_EQ(tile.m_Value1, 3);
    tile.ClearValue(3);
    // ClearValue drops the initial value too, so a later restore could not bring back the 9.
    EXPECT_EQ(tile.m_Value3 + tile.m_InitValue3, 0);
    tile.SetValue(0, 5);
    tile.AddValue(4, 5);
    tile.ClearValues();
    EXPECT_EQ(tile.m_Value1 + tile.m_InitValue1 + tile.m_Value2 + tile.m_InitValue2, 0);
}

TEST(QX3MBlockTest, SameShapeAllowsAnyTurn) {
    const QX3MBlock base = MakeTile(Edge::Road, Edge::Grass, Edge::Castle, Edge::None);
    // These are the base edges moved round by one place, as the base tile shows them at CW_270.
    const QX3MBlock turned = MakeTile(Edge::None, Edge::Road, Edge::Grass, Edge::Castle);
    // Left and right are swapped, which reverses the order around the tile. No number of quarter
    // turns produces that from four different edges.
    const QX3MBlock mirrored = MakeTile(Edge::Castle, Edge::Grass, Edge::Road, Edge::None);
    EXPECT_TRUE(base.IsSameShape(base));
    EXPECT_TRUE(base.IsSameShape(turned));
    EXPECT_TRUE(turned.IsSameShape(base));
    EXPECT_FALSE(base.IsSameShape(mirrored));
}

TEST(QX3MBlockUtilTest, KindsSidesAndRotations) {
    // Valid kinds run from 2 to 25; the pairs test both ends of the range and the values next to
    // them.
    const std::pair<int, bool> kinds[] = {{0, false}, {1, false},  {2, true},   {13, true},
                                          {25, true}, {26, false}, {27, false}, {-1, false}};
    for (const auto& [kind, valid] : kinds) {
        EXPECT_EQ(QX3MBlockUtil::IsValidKind(static_cast<QXBlockKindType>(kind)), valid) << kind;
        QX3MBlock tile(static_cast<QXBlockKindType>(kind));
        EXPECT_EQ(tile.IsValidKind(), valid) << kind;
    }

    // y grows downwards, so Bottom of (3, 4) is (3, 5) and Top is (3, 3). MaxCount is no side: the
    // coordinate stays put and the opposite falls back to Left.
    const struct {
        Dir side;
        QXCoordinate neighbour;
        Dir opposite;
    } sides[] = {
        {Dir::Left, {2, 4}, Dir::Right}, {Dir::Bottom, {3, 5}, Dir::Top},    {Dir::Right, {4, 4}, Dir::Left},
        {Dir::Top, {3, 3}, Dir::Bottom}, {Dir::MaxCount, {3, 4}, Dir::Left},
    };
    for (const auto& s : sides) {
        EXPECT_EQ(QX3MBlockUtil::GetNeighbourCoord(s.side, {3, 4}), s.neighbour) << static_cast<int>(s.side);
        EXPECT_EQ(QX3MBlockUtil::GetOppositeDir(s.side), s.opposite) << static_cast<int>(s.side);
    }

    EXPECT_EQ(QX3MBlockUtil::StepDir(Dir::Top, 1), Dir::Left);
    // Six steps wrap to two: Bottom, Right, Top. A negative count, as below, leaves the side
    // unchanged.
    EXPECT_EQ(QX3MBlockUtil::StepDir(Dir::Bottom, 6), Dir::Top);
    EXPECT_EQ(QX3MBlockUtil::StepDir(Dir::Right, 0), Dir::Right);
    EXPECT_EQ(QX3MBlockUtil::StepDir(Dir::Right, -1), Dir::Right);
    EXPECT_EQ(QX3MBlockUtil::NextRotation(Rot::CW_270), Rot::CW_0);
    EXPECT_EQ(QX3MBlockUtil::NextRotation(Rot::CW_90), Rot::CW_180);
    EXPECT_EQ(QX3MBlockUtil::NextRotation(static_cast<Rot>(12)), Rot::CW_0);
    // Row by row indexing: x + y * width, here 1 + 2 * 3 = 7.
    EXPECT_EQ(QX3MBlockUtil::ToIndex(1, 2, 3), 7);
}

} // namespace
