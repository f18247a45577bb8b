/*
 * Covers the three pools behind the board, for tiles, cells and tile snapshots. The tile cache
 * lends raw pointers and recognises a free tile by its kind, while the cell and snapshot pools
 * hand ownership out and take it back through unique_ptr. The snapshot pool is static, so its
 * fixture empties it around each test. The last test warms all three pools, runs them for several
 * rounds and expects no heap allocation at all.
 */
#include "tests/support/AllocationCounter.h"

#include "puzzle/board/QX3MBlock.h"
#include "puzzle/board/QX3MBlockCache.h"
#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/board/QX3MCellCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(QX3MBlockCacheTest, TakesTheFirstFreeTileAndGrowsWhenAllAreInUse) {
    QX3MBlockCache cache;
    QX3MBlock* first = cache.Take();
    // None is the kind that marks a free tile. A new tile has to come out with another kind, or
    // the next Take would hand out the same tile twice.
    EXPECT_EQ(first->m_Kind, QXBlockKindType::Unusable) << "a new tile is not free";
    QX3MBlock* second = cache.Take();
    EXPECT_NE(first, second);
    EXPECT_EQ(cache.Count(), 2);

    cache.ReleaseAll();
    EXPECT_EQ(first->m_Kind, QXBlockKindType::None);
    EXPECT_EQ(cache.Take(), first);
    // The caller resets a tile after taking it. With the first tile no longer free, the next Take
    // moves on to the second one and the count stays at 2.
    first->Reset();
    EXPECT_EQ(cache.Take(), second);
    EXPECT_EQ(cache.Count(), 2);

    EXPECT_TRUE(cache.Release(first));
    EXPECT_FALSE(cache.Release(nullptr));
    EXPECT_EQ(cache.GetAt(0), first);
    // Two tiles exist, so index 2 is one past the end. An index outside the range gives null on
    // either side.
    EXPECT_EQ(cache.GetAt(2), nullptr);
    EXPECT_EQ(cache.GetAt(-1), nullptr);
}

TEST(QX3MCellCacheTest, EmptyPoolConstructsAndReturnedCellsKeepTheirPlace) {
    QX3MCellCache cache;
    auto cell = cache.Take(QXCellUsableType::Usable);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_BlockId, -1);
    EXPECT_EQ(cell->m_ExpectedKind, QXBlockKindType::MaxCount);
    // These values make the cell differ from a new one, so the checks below can tell what Take
    // resets from what it leaves alone.
    cell->SetCoord(4, 5);
    cell->m_BlockId = 3;
    cell->m_IsHint = true;
    QX3MCell* raw = cell.get();
    EXPECT_TRUE(cache.Release(std::move(cell)));
    EXPECT_FALSE(cache.Release(nullptr));
    EXPECT_EQ(cache.Count(), 1);

    auto again = cache.Take(QXCellUsableType::Unusable);
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->m_UsableType, QXCellUsableType::Unusable);
    EXPECT_EQ(again->m_BlockId, -1);
    // Take rewrites the usable type and the block id but leaves the coordinate and the flags, so
    // whoever reuses a cell must set those before relying on them.
    EXPECT_EQ(again->m_Coord, QXCoordinate(4, 5));
    EXPECT_TRUE(again->m_IsHint) << "only the board clears the flags it rewrites";
    EXPECT_EQ(cache.Count(), 0);
}

class QX3MBlockExtInfoTest : public ::testing::Test {
protected:
    // The pool outlives a single test. Without clearing it on both sides, the counts checked here
    // would depend on which tests ran before.
    void SetUp() override { QX3MBlockExtInfo::ClearPool(); }
    void TearDown() override { QX3MBlockExtInfo::ClearPool(); }
};

TEST_F(QX3MBlockExtInfoTest, SnapshotShowsTheRotatedEdges) {
    QX3MBlock tile(QXBlockKindType::T_007);
    tile.m_Id = 12;
    tile.SetEdge(QXBlockDirType::Left, QXBlockTileType::Road);
    tile.SetEdge(QXBlockDirType::Right, QXBlockTileType::Grass);
    tile.SetEdge(QXBlockDirType::Top, QXBlockTileType::Castle);
    // A half turn swaps opposite sides: Road set on the left shows on the right, Grass moves to
    // the left and Castle from top to bottom. The top then shows None because the bottom edge was
    // never set.
    tile.m_Rotation = QXBlockRotateType::CW_180;
    tile.m_Region = QXCellRegionType::Space;
    tile.SetCell(8, 9);
    tile.m_IsNew = true;

    const auto snapshot = QX3MBlockExtInfo::CreateFromBlock(&tile);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->EdgeLeft, QXBlockTileType::Grass);
    EXPECT_EQ(snapshot->EdgeRight, QXBlockTileType::Road);
    EXPECT_EQ(snapshot->EdgeBottom, QXBlockTileType::Castle);
    EXPECT_EQ(snapshot->EdgeTop, QXBlockTileType::None);
    EXPECT_EQ(snapshot->Id, 12);
    EXPECT_EQ(snapshot->Kind, QXBlockKindType::T_007);
    EXPECT_EQ(snapshot->Rotation, QXBlockRotateType::CW_180);
    EXPECT_EQ(snapshot->Region, QXCellRegionType::Space);
    EXPECT_EQ(snapshot->Cell, QXCoordinate(8, 9));
    EXPECT_TRUE(snapshot->IsNew);
    EXPECT_FALSE(snapshot->IsStatic);

    EXPECT_EQ(QX3MBlockExtInfo::CreateFromBlock(nullptr), nullptr);
    EXPECT_FALSE(QX3MBlockExtInfo::CopyFrom(nullptr, &tile));
    EXPECT_FALSE(QX3MBlockExtInfo::CopyFrom(snapshot.get(), nullptr));
}

TEST_F(QX3MBlockExtInfoTest, PoolHandsBackReturnedSnapshotsUncleared) {
    auto fresh = QX3MBlockExtInfo::Take();
    ASSERT_NE(fresh, nullptr);
    // The count covers idle snapshots only. One that was constructed and handed out is not part of
    // it.
    EXPECT_EQ(QX3MBlockExtInfo::PoolCount(), 0);
    EXPECT_FALSE(QX3MBlockExtInfo::ReturnToPool(nullptr));
    EXPECT_EQ(QX3MBlockExtInfo::PoolCount(), 0);

    fresh->Id = 77;
    const QX3MBlockExtInfo* raw = fresh.get();
    EXPECT_TRUE(QX3MBlockExtInfo::ReturnToPool(std::move(fresh)));
    EXPECT_EQ(QX3MBlockExtInfo::PoolCount(), 1);
    const auto reused = QX3MBlockExtInfo::Take();
    EXPECT_EQ(reused.get(), raw);
    // The old id survives the trip through the pool, so a caller of Take must overwrite the fields
    // it reads later.
    EXPECT_EQ(reused->Id, 77);
    EXPECT_EQ(QX3MBlockExtInfo::PoolCount(), 0);
}

TEST_F(QX3MBlockExtInfoTest, WarmPoolsAllocateNothing) {
    // The pool must hold as many snapshots as one counted round has out at the same time, which is
    // 512.
    for (int i = 0; i < 512; ++i) {
        QX3MBlockExtInfo::ReturnToPool(std::make_unique<QX3MBlockExtInfo>());
    }
    QX3MCellCache cells;
    std::vector<std::unique_ptr<QX3MCell>> held;
    held.reserve(600);
    // All 600 cells have to be out together. Returning each one before the next Take would pass a
    // single cell round and leave the pool with one.
    for (int i = 0; i < 600; ++i) {
        held.push_back(cells.Take(QXCellUsableType::Usable));
    }
    for (auto& cell : held) {
        cells.Release(std::move(cell));
    }
    held.clear();
    QX3MBlockCache tiles;
    for (int i = 0; i < 100; ++i) {
        tiles.Take()->Reset();
    }
    // Marks the 100 tiles free again, so the counted rounds walk through them instead of adding
    // new ones.
    tiles.ReleaseAll();
    QX3MBlock tile(QXBlockKindType::T_002);
    std::vector<std::unique_ptr<QX3MBlockExtInfo>> snapshots;
    snapshots.reserve(512);

    // Declared outside the block so that the count can be read while the counter lives and checked
    // afterwards, which keeps the test macros out of the measurement.
    std::size_t allocations = 0;
    {
        AllocationCounter counter;
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 512; ++i) {
                snapshots.push_back(QX3MBlockExtInfo::CreateFromBlock(&tile));
            }
            for (auto& snapshot : snapshots) {
                QX3MBlockExtInfo::ReturnToPool(std::move(snapshot));
            }
            // The elements are already moved from. Clearing a vector keeps its capacity, so the
            // next round's push_back stays off the heap.
            snapshots.clear();
            for (int i = 0; i < 600; ++i) {
                held.push_back(cells.Take(QXCellUsableType::Unusable));
            }
            for (auto& cell : held) {
                cells.Release(std::move(cell));
            }
            held.clear();
            for (int i = 0; i < 100; ++i) {
                tiles.Take()->Reset();
            }
            tiles.ReleaseAll();
        }
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(tiles.Count(), 100);

    {
        AllocationCounter counter;
        // Emptying the pool adds nothing to the count, so the single allocation is the snapshot
        // that Take constructs.
        QX3MBlockExtInfo::ClearPool();
        auto extra = QX3MBlockExtInfo::Take();
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 1u) << "an empty pool constructs a new snapshot";
}

} // namespace
