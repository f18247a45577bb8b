#include "puzzle/board/QX3MBlockUtil.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXBlockMatchingFinder.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/random/QXRandom.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// A solved board of Road and Castle paths between all tiles and Grass towards the
// outside, every tile stored turned: the solved test has to look at every edge.
void MakeSolvedBoard(QX3MBoard& board, int width, int height) {
    board.SetupBoard(width, height, 7, 9);
    auto shownEdge = [&](int x, int y, QXBlockDirType side) {
        const QXCoordinate n = QX3MBlockUtil::GetNeighbourCoord(side, {x, y});
        if (n.x < 0 || n.y < 0 || n.x >= width || n.y >= height) {
            return QXBlockTileType::Grass;
        }
        const bool horizontal = side == QXBlockDirType::Left || side == QXBlockDirType::Right;
        const int pairKey = horizontal ? std::min(x, n.x) + y : x + std::min(y, n.y);
        return pairKey % 2 ? QXBlockTileType::Road : QXBlockTileType::Castle;
    };
    for (int i = 0; i < width * height; ++i) {
        const int x = i % width;
        const int y = i / width;
        QX3MCell* cell = board.GetBoardCellByIndex(i);
        cell->m_UsableType = QXCellUsableType::Usable;
        QX3MBlock* tile = board.GetBlockById(i);
        tile->m_Kind = QXBlockKindType::T_001;
        tile->m_Rotation = static_cast<QXBlockRotateType>((x + y) % 4);
        for (int d = 0; d < 4; ++d) {
            const int stored = (d + static_cast<int>(tile->m_Rotation)) % 4;
            tile->SetEdge(static_cast<QXBlockDirType>(stored),
                          shownEdge(x, y, static_cast<QXBlockDirType>(d)));
        }
        QXInGameUtil::PutTileInCell(cell, tile, board);
    }
}

void BM_IsBoardSolved(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    QX3MBoard board;
    board.Initialize();
    MakeSolvedBoard(board, side, side);
    QXBlockMatchingFinder finder;
    finder.Initialize(&board);
    if (!finder.IsBoardSolved()) {
        state.SkipWithError("the benchmark board is not solved");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.IsBoardSolved());
    }
    state.counters["cells"] = side * side;
}
// 16 x 16 is the widest board that fits the content width (720) at the smallest
// snap size the scatter tries (5) with 9 snaps per board cell.
BENCHMARK(BM_IsBoardSolved)->Arg(16)->Arg(64);

void BM_RandomSequence(benchmark::State& state) {
    QXRandom random;
    int seed = 1;
    for (auto _ : state) {
        random.SetSeed(seed++);
        int sum = 0;
        for (int i = 0; i < 1000000; ++i) {
            sum += random.NextInt() & 1;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_RandomSequence)->Unit(benchmark::kMillisecond);

} // namespace
