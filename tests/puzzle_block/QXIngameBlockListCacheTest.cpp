/*
 * Drives the list cache through its cursor path and its indexed path, checking the list counts
 * after growth, a cursor reset and a release.
 */
#include "puzzle/block/QXIngameBlockListCache.h"

#include <gtest/gtest.h>

namespace {

TEST(BlockListCacheTest, CursorsHandOutClearedListsAndGrowOneListAtATime) {
    QXIngameBlockListCache cache;
    cache.Initialize();
    ASSERT_EQ(cache.BlockListCount(), 128);
    ASSERT_EQ(cache.SnapshotListCount(), 128);

    // The cache's own address serves as a non-null entry and is never dereferenced. It leaves the
    // lists non-empty, so the check after ResetCursors can show that list 0 comes back cleared.
    auto* marker = reinterpret_cast<QX3MBlock*>(&cache);
    for (int i = 0; i < 129; ++i) {
        auto& list = cache.NextBlockList();
        EXPECT_TRUE(list.empty());
        EXPECT_GE(list.capacity(), 128u);
        list.push_back(marker);
    }
    EXPECT_EQ(cache.BlockListCount(), 129);
    EXPECT_EQ(cache.SnapshotListCount(), 128);

    cache.ResetCursors();
    EXPECT_EQ(&cache.NextBlockList(), cache.GetBlockList(0));
    EXPECT_TRUE(cache.GetBlockList(0)->empty());
}

TEST(BlockListCacheTest, IndexedAccessRefusesNegativeIndicesAndGrowsByOne) {
    QXIngameBlockListCache cache;
    cache.Initialize();

    EXPECT_EQ(cache.GetSnapshotList(-1), nullptr);
    EXPECT_EQ(cache.GetBlockList(-1), nullptr);
    // Index 128 equals the count, so one list is added; 500 lies past the new count of 129 and
    // yields null.
    EXPECT_NE(cache.GetSnapshotList(128), nullptr);
    EXPECT_EQ(cache.SnapshotListCount(), 129);
    EXPECT_EQ(cache.GetSnapshotList(500), nullptr);

    cache.Release();
    EXPECT_EQ(cache.SnapshotListCount(), 0);
    EXPECT_EQ(cache.BlockListCount(), 0);
}

} // namespace
