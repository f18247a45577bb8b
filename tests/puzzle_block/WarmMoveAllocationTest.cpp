/*
 * Plays the same round of moves three times with the real render process and requires the last
 * round to allocate nothing. The first two rounds let the pools and lists grow to the size the
 * moves need. Each round runs its animations to the end, so pooled objects have been through a
 * whole cycle before counting starts.
 */
#include "engine/time/Time.h"
#include "puzzle/block/QXIngameBlockProcess.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXBlockMatchingFinder.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "tests/support/CountingOperatorNew.h"

#include <gtest/gtest.h>

namespace {

TEST(WarmMoveAllocationTest, SwipesAndRotationsShownToTheEndAllocateNothingOncePoolsAreWarm) {
    QX3MBoard board;
    board.Initialize();
    board.SetupBoard(2, 1, 2, 4);
    board.SetupSpace(6, 6, 10);
    for (int i = 0; i < 2; ++i) {
        board.GetBoardCellByIndex(i)->m_UsableType = QXCellUsableType::Usable;
        board.GetBlockById(i)->m_Kind = QXBlockKindType::T_003;
        QXInGameUtil::PutTileInCell(board.GetBoardCellByIndex(i), board.GetBlockById(i), board);
    }
    QXIngameInfoData info;
    QXBlockMatchingFinder finder;
    finder.Initialize(&board);
    QXIngameRenderProcess render;
    render.Initialize(&board, nullptr, nullptr, nullptr, nullptr, nullptr, &info, nullptr, nullptr, nullptr,
                      false);
    QXIngameBlockProcess blocks;
    blocks.Initialize(&board, &info, &render, &finder);
    eng::Time::Reset();
    // The first swipe exchanges the two tiles, then the tile now in (1, 0) goes out to the space
    // and back. Both board cells are filled again at the end, so the round can be repeated.
    const auto playMoves = [&] {
        blocks.SwipeBlock(QXCellRegionType::Board, 0, 0, QXCellRegionType::Board, 1, 0);
        blocks.RotateBlock(1, QXBlockRotateDirType::CW);
        blocks.SwipeBlock(QXCellRegionType::Board, 1, 0, QXCellRegionType::Space, 3, 3);
        blocks.SwipeBlock(QXCellRegionType::Space, 3, 3, QXCellRegionType::Board, 1, 0);
        // Ten frames of 0.1 give the display at most one second; the loop stops early once it is
        // idle.
        for (int frame = 0; frame < 10 && render.IsBusy(); ++frame) {
            eng::Time::Advance(0.1);
            render.Update();
        }
        EXPECT_FALSE(render.IsBusy());
        EXPECT_TRUE(blocks.IsBoardSolved());
    };
    // Each round leaves the tiles exchanged, so after two rounds they are back in their starting
    // cells and the counted round begins from the same placement as the first.
    playMoves();
    playMoves();

    const AllocationCounter counter;
    playMoves();
    EXPECT_EQ(counter.Count(), 0u);
    render.Release();
}

} // namespace
