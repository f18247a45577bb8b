// This test program counts its heap allocations.
#include "tests/support/AllocationCounter.h"
#include "tests/support/CountingOperatorNew.h"

#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_RotateBlock.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_SwipeBlock.h"
#include "tests/puzzle_render/RenderFixture.h"

#include <gtest/gtest.h>

namespace {

// Adds up the heap allocations made inside Counted. Board changes and fixture steps run outside
// it, so the total covers the render calls alone.
class QXRenderAllocationTest : public RenderFixture {
protected:
    // Swaps the tiles on two board cells, as an accepted swipe leaves the model,
    // then hands the change to presentation and lets it settle. Only the render
    // calls are counted: the engine's own frame is not under test here.
    void SwapAndShow(int a, int b) {
        // Both cells are copied before either tile moves. Read after the first move, the cell of
        // tile a would already be the new one, and tile b would be put back where it was.
        const QXCoordinate at = m_Board.GetBlockById(a)->m_Cell;
        const QXCoordinate bt = m_Board.GetBlockById(b)->m_Cell;
        QXInGameUtil::PutTileInCell(m_Board.GetBoardCell(bt.x, bt.y), m_Board.GetBlockById(a), m_Board);
        QXInGameUtil::PutTileInCell(m_Board.GetBoardCell(at.x, at.y), m_Board.GetBlockById(b), m_Board);
        Counted([&] {
            // Tile a is treated as lifted first, as it is during a drag, so the widget refresh is
            // part of the count.
            m_Process.RefreshTileWidgets(a);
            auto data = m_Process.GetRenderData<QXIngameRenderProcessorData_SwipeBlock>();
            data->Set(QX3MBlockExtInfo::CreateFromBlock(m_Board.GetBlockById(a)),
                      QX3MBlockExtInfo::CreateFromBlock(m_Board.GetBlockById(b)));
            m_Process.PushRenderData(std::move(data));
            m_Process.Update();
        });
        // Settle opens counters of its own, so it stays outside the lambda and the two counts do
        // not overlap.
        Settle();
    }
    void RotateAndShow(int id) {
        m_Board.GetBlockById(id)->RotateCW();
        Counted([&] {
            auto data = m_Process.GetRenderData<QXIngameRenderProcessorData_RotateBlock>();
            data->Set(QX3MBlockExtInfo::CreateFromBlock(m_Board.GetBlockById(id)));
            m_Process.PushRenderData(std::move(data));
            m_Process.Update();
        });
        Settle();
    }
    void Settle() {
        // Ends when the process is idle, so the next move starts with nothing queued or running.
        while (m_Process.IsBusy()) {
            Step(FrameSeconds);
            Counted([&] {
                m_Process.Update();
                m_RenderTiles.Update();
            });
        }
    }
    // The counter lives just as long as the body it measures, and its count is added to the
    // running total.
    template <typename Body> void Counted(Body&& body) {
        AllocationCounter counter;
        body();
        m_Allocations += counter.Count();
    }

    std::size_t m_Allocations = 0;
};

TEST_F(QXRenderAllocationTest, MovesAndANewStageAllocateNothingOnceThePoolsAreWarm) {
    for (int id = 0; id < m_Board.BlockCount(); ++id) {
        // Gives each block its own kind and fills the board row by row: id 5 goes to (5 % 3, 5 /
        // 3) = (2, 1).
        SetTile(id, static_cast<QXBlockKindType>(static_cast<int>(QXBlockKindType::T_001) + id), {});
        PlaceOnBoard(id, id % 3, id / 3);
    }
    m_Process.RefreshAllTiles();
    SwapAndShow(0, 1);
    RotateAndShow(4);
    m_Process.RemoveAllRenderTiles();
    m_Process.RefreshAllTiles();
    // The warm-up made one swap, one rotation and one new stage, so the pools hold what the
    // measured part needs. What that cost is dropped here.
    m_Allocations = 0;

    for (int round = 0; round < 20; ++round) {
        // The two ids differ in each round, as 4 is not a multiple of 9. In round 7, tiles 7 and 2
        // swap and tile 0 turns.
        SwapAndShow(round % 9, (round + 4) % 9);
        RotateAndShow((round + 2) % 9);
    }
    Counted([&] {
        m_Process.RemoveAllRenderTiles();
        m_Process.RefreshAllTiles();
    });
    EXPECT_EQ(m_Allocations, 0u);
    // Shows that the views did follow the model: a process that did nothing would also allocate
    // nothing. Tile 6 was turned in rounds 4 and 13.
    EXPECT_EQ(m_RenderTiles.GetById(6)->GetRotation(), m_Board.GetBlockById(6)->m_Rotation);
}

} // namespace
