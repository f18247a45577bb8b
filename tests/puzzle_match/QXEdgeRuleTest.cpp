/*
 * Checks the basic comparison rules of QXInGameUtil with tables of cases: two edge kinds, an edge
 * against a neighbouring cell, and a value against a limit. A small board is needed just for the
 * neighbour rule, whose result depends on the cell's usability and tile as well as on the edge.
 */
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXInGameUtil.h"

#include <gtest/gtest.h>

namespace {

using Edge = QXBlockTileType;

// All 4 x 4 ordered pairs are listed, so a rule that depended on the order of its arguments would
// fail. None and Grass are interchangeable, while Road and Castle each accept their own kind
// alone.
TEST(QXEdgeRuleTest, EveryPairOfEdgeKinds) {
    const struct {
        Edge a, b;
        bool agree;
    } pairs[] = {
        {Edge::None, Edge::None, true},    {Edge::None, Edge::Grass, true},
        {Edge::None, Edge::Road, false},   {Edge::None, Edge::Castle, false},
        {Edge::Grass, Edge::None, true},   {Edge::Grass, Edge::Grass, true},
        {Edge::Grass, Edge::Road, false},  {Edge::Grass, Edge::Castle, false},
        {Edge::Road, Edge::None, false},   {Edge::Road, Edge::Grass, false},
        {Edge::Road, Edge::Road, true},    {Edge::Road, Edge::Castle, false},
        {Edge::Castle, Edge::None, false}, {Edge::Castle, Edge::Grass, false},
        {Edge::Castle, Edge::Road, false}, {Edge::Castle, Edge::Castle, true},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(QXInGameUtil::IsEdgeCompatible(p.a, p.b), p.agree)
            << static_cast<int>(p.a) << " facing " << static_cast<int>(p.b);
    }
}

TEST(QXEdgeRuleTest, NeighbourFacesNoneWhenMissingOrNotUsable) {
    QX3MBoard board;
    board.Initialize();
    board.SetupBoard(2, 1, 7, 9);
    QX3MCell* neighbour = board.GetBoardCell(1, 0);
    QX3MBlock* tile = board.GetBlockById(1);
    tile->m_Kind = QXBlockKindType::T_001;
    tile->SetEdge(QXBlockDirType::Left, Edge::Road);

    // The strict flag decides when a usable cell has no tile: Road fails with it and passes
    // without it. A cell that is not usable counts as None even if it names a tile, so Grass
    // agrees there and Road does not, although tile 1 shows Road.
    const struct {
        QXCellUsableType usable;
        bool withTile;
        Edge edge;
        bool strict;
        bool agree;
    } cases[] = {
        {QXCellUsableType::Usable, true, Edge::Road, true, true},
        {QXCellUsableType::Usable, true, Edge::Grass, true, false},
        {QXCellUsableType::Usable, false, Edge::Road, true, false},
        {QXCellUsableType::Usable, false, Edge::Road, false, true},
        {QXCellUsableType::Unusable, true, Edge::Grass, true, true},
        {QXCellUsableType::Unusable, true, Edge::Road, true, false},
        {QXCellUsableType::None, true, Edge::None, true, true},
    };
    for (const auto& c : cases) {
        neighbour->m_UsableType = c.usable;
        // The id is written directly instead of through PutTileInCell, so that usability and tile
        // can be combined freely.
        neighbour->m_BlockId = c.withTile ? 1 : -1;
        EXPECT_EQ(
            QXInGameUtil::IsNeighbourEdgeCompatible(c.edge, neighbour, QXBlockDirType::Left, c.strict, board),
            c.agree)
            << "usable " << static_cast<int>(c.usable) << " tile " << c.withTile << " edge "
            << static_cast<int>(c.edge) << " strict " << c.strict;
    }
    // A null neighbour is the outside of the board and counts as None, so Grass agrees and Castle
    // does not.
    EXPECT_TRUE(
        QXInGameUtil::IsNeighbourEdgeCompatible(Edge::Grass, nullptr, QXBlockDirType::Left, true, board));
    EXPECT_FALSE(
        QXInGameUtil::IsNeighbourEdgeCompatible(Edge::Castle, nullptr, QXBlockDirType::Left, true, board));
}

TEST(QXEdgeRuleTest, ValueComparisonsAndAngles) {
    const struct {
        ValueCompareType type;
        bool less, equal, greater;
    } cases[] = {
        {ValueCompareType::Low, true, false, false},      {ValueCompareType::LowEqual, true, true, false},
        {ValueCompareType::Equal, false, true, false},    {ValueCompareType::High, false, false, true},
        {ValueCompareType::HighEqual, false, true, true}, {ValueCompareType::MaxCount, false, false, false},
    };
    // The values 1, 2 and 3 are each compared with 2 to give the less, equal and greater columns.
    // MaxCount is no comparison and yields false for all three.
    for (const auto& c : cases) {
        EXPECT_EQ(QXInGameUtil::CompareValue(c.type, 1, 2), c.less) << static_cast<int>(c.type);
        EXPECT_EQ(QXInGameUtil::CompareValue(c.type, 2, 2), c.equal) << static_cast<int>(c.type);
        EXPECT_EQ(QXInGameUtil::CompareValue(c.type, 3, 2), c.greater) << static_cast<int>(c.type);
    }
    EXPECT_EQ(QXInGameUtil::RotationToAngle(QXBlockRotateType::CW_0), 0.0f);
    // Clockwise turns come out as negative degrees, 90 for each quarter.
    EXPECT_EQ(QXInGameUtil::RotationToAngle(QXBlockRotateType::CW_90), -90.0f);
    EXPECT_EQ(QXInGameUtil::RotationToAngle(QXBlockRotateType::CW_180), -180.0f);
    EXPECT_EQ(QXInGameUtil::RotationToAngle(QXBlockRotateType::CW_270), -270.0f);
    // A value outside the four turns falls back to 0 degrees.
    EXPECT_EQ(QXInGameUtil::RotationToAngle(static_cast<QXBlockRotateType>(9)), 0.0f);
}

} // namespace
