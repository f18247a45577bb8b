// Counts the heap allocations of the measured moves.
#include "tests/support/CountingOperatorNew.h"

#include "engine/core/Frame.h"
#include "engine/core/World.h"
#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/path/QXTilePathPropInfo.h"
#include "puzzle/render/block/QXRenderBlockManager.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_RotateBlock.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_SwipeBlock.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "puzzle/save/QXIngameInfoData.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

// An 8 x 8 board full of tiles with its render tiles and plain tile views, as a
// stage runs before any drawn view exists; the views' own drawing is not measured.
class RenderBench {
public:
    RenderBench() {
        eng::World::Get().Reset();
        m_Board.Initialize();
        m_Board.SetupBoard(ms_Side, ms_Side, 7, 9);
        m_Board.SetupSpace(49, 85, 10);
        for (int i = 0; i < m_Board.BoardCellCount(); ++i) {
            m_Board.GetBoardCellByIndex(i)->m_UsableType = QXCellUsableType::Usable;
            QX3MBlock* tile = m_Board.GetBlockById(i);
            tile->m_Kind = static_cast<QXBlockKindType>(static_cast<int>(QXBlockKindType::T_001) + i % 24);
            tile->m_Edges = {QXBlockTileType::Grass, QXBlockTileType::Road, QXBlockTileType::Castle,
                             QXBlockTileType::Grass};
            QXInGameUtil::PutTileInCell(m_Board.GetBoardCellByIndex(i), tile, m_Board);
        }
        m_Calculator.Initialize(nullptr, &m_Board, nullptr);
        m_Calculator.Refresh();
        m_PathInfo.Initialize(&m_Board);
        m_RenderTiles.Initialize(nullptr, nullptr, nullptr, &m_Calculator, nullptr, &m_Process, nullptr,
                                 nullptr, nullptr, &m_Info);
        m_Process.Initialize(&m_Board, &m_RenderTiles, nullptr, nullptr, nullptr, &m_Calculator, &m_Info,
                             &m_PathInfo, nullptr, nullptr, false);
        m_Process.RefreshAllTiles();
    }
    ~RenderBench() {
        m_Process.Release();
        m_RenderTiles.Release();
        eng::World::Get().Reset();
    }

    // Swaps two board tiles in the model and returns the frames until the
    // presentation has caught up.
    int Swipe(int a, int b) {
        const QXCoordinate at = m_Board.GetBlockById(a)->m_Cell;
        const QXCoordinate bt = m_Board.GetBlockById(b)->m_Cell;
        QXInGameUtil::PutTileInCell(m_Board.GetBoardCell(bt.x, bt.y), m_Board.GetBlockById(a), m_Board);
        QXInGameUtil::PutTileInCell(m_Board.GetBoardCell(at.x, at.y), m_Board.GetBlockById(b), m_Board);
        auto data = m_Process.GetRenderData<QXIngameRenderProcessorData_SwipeBlock>();
        data->Set(QX3MBlockExtInfo::CreateFromBlock(m_Board.GetBlockById(a)),
                  QX3MBlockExtInfo::CreateFromBlock(m_Board.GetBlockById(b)));
        m_Process.PushRenderData(std::move(data));
        m_Process.Update();
        return Settle();
    }
    int Rotate(int id) {
        m_Board.GetBlockById(id)->RotateCW();
        auto data = m_Process.GetRenderData<QXIngameRenderProcessorData_RotateBlock>();
        data->Set(QX3MBlockExtInfo::CreateFromBlock(m_Board.GetBlockById(id)));
        m_Process.PushRenderData(std::move(data));
        m_Process.Update();
        return Settle();
    }

    static constexpr int ms_Side = 8;

private:
    // Frames until presentation reports idle; -1 when it is still busy after
    // ten seconds of them, so a stuck move cannot hang the run.
    int Settle() {
        for (int frames = 0; frames < 600; ++frames) {
            if (!m_Process.IsBusy()) {
                return frames;
            }
            eng::Frame::Step(FrameSeconds);
            m_Process.Update();
            m_RenderTiles.Update();
        }
        return -1;
    }

    QX3MBoard m_Board;
    QXCellPosCalculator m_Calculator;
    QXIngameInfoData m_Info;
    QXTilePathPropInfo m_PathInfo;
    QXRenderBlockManager m_RenderTiles;
    QXIngameRenderProcess m_Process;
};

// From the push of the move's render record to the frame in which presentation
// reports idle again, engine frames included.
template <typename Move> void RunMoves(benchmark::State& state, Move move) {
    constexpr const char* unsettled = "a move does not settle";
    RenderBench bench;
    if (move(bench, 0) < 0) { // warms the pools
        state.SkipWithError(unsettled);
        return;
    }
    int frames = 0;
    int moves = 0;
    const AllocationCounter allocations;
    for (auto _ : state) {
        const int settled = move(bench, moves);
        if (settled < 0) {
            state.SkipWithError(unsettled);
            return;
        }
        frames += settled;
        ++moves;
    }
    state.counters["frames_per_move"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_move"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}

void BM_SwipeToSettled(benchmark::State& state) {
    constexpr int count = RenderBench::ms_Side * RenderBench::ms_Side;
    RunMoves(state, [](RenderBench& bench, int n) { return bench.Swipe(n % count, (n * 7 + 3) % count); });
}
BENCHMARK(BM_SwipeToSettled);

void BM_RotateToSettled(benchmark::State& state) {
    constexpr int count = RenderBench::ms_Side * RenderBench::ms_Side;
    RunMoves(state, [](RenderBench& bench, int n) { return bench.Rotate((n * 5) % count); });
}
BENCHMARK(BM_RotateToSettled);

} // namespace
