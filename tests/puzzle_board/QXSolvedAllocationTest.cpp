/*
 * Counts heap allocations while a board is judged, filled tile by tile, judged again and then
 * changed by two more tile moves. Setup is finished before the counter starts and the expectations
 * run after it has gone, so only the finder and the tile moves are measured.
 */
#include "tests/support/AllocationCounter.h"

#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXBlockMatchingFinder.h"
#include "puzzle/match/QXInGameUtil.h"

#include <gtest/gtest.h>

namespace {

// The solved test runs after every move, so it must stay off the heap. The
// counter lives in this test program, which is why the check sits here.
TEST(QXSolvedAllocationTest, SolvedTestAndMovesAllocateNothing) {
    QX3MBoard board;
    board.Initialize();
    board.SetupBoard(8, 8, 7, 9);
    board.SetupSpace(48, 86, 15);
    for (int i = 0; i < board.BoardCellCount(); ++i) {
        board.GetBoardCellByIndex(i)->m_UsableType = QXCellUsableType::Usable;
        // Every tile has the same kind and grass on all edges, so any arrangement matches and only
        // an empty cell can keep the board unsolved.
        board.GetBlockById(i)->m_Kind = QXBlockKindType::T_001;
        board.GetBlockById(i)->m_Edges.fill(QXBlockTileType::Grass);
    }
    QXBlockMatchingFinder finder;
    finder.Initialize(&board);

    // Both start with the opposite of the expected result, so a call that never happened would
    // fail the test.
    bool solvedBefore = true;
    bool solvedAfter = false;
    std::size_t allocations = 0;
    {
        AllocationCounter counter;
        solvedBefore = finder.IsBoardSolved();
        for (int i = 0; i < board.BlockCount(); ++i) {
            QXInGameUtil::PutTileInCell(board.GetBoardCellByIndex(i), board.GetBlockById(i), board);
        }
        solvedAfter = finder.IsBoardSolved();
        // Leaves a hole on the board, which is why the last check below expects it to be unsolved.
        QXInGameUtil::RemoveTileFromCell(board.GetBoardCellByIndex(9), board.GetBlockById(9), board);
        QXInGameUtil::PutTileInCell(board.GetSpaceCell(3, 3), board.GetBlockById(9), board);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_FALSE(solvedBefore) << "empty cells";
    EXPECT_TRUE(solvedAfter);
    EXPECT_FALSE(finder.IsBoardSolved());
}

} // namespace
