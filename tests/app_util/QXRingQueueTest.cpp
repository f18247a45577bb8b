/*
 * Checks that a ring queue keeps first-in, first-out order while it grows, and that clearing it
 * releases what it held.
 */
#include "app/util/QXRingQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(QXRingQueueTest, KeepsOrderWhenGrowingAcrossTheWrap) {
    QXRingQueue<int> queue(4);
    for (int i = 0; i < 3; ++i) {
        queue.Push(i);
    }
    // Two pops move the front away from the first slot, so the later pushes wrap around before the
    // queue has to grow.
    EXPECT_EQ(queue.Pop(), 0);
    EXPECT_EQ(queue.Pop(), 1);
    for (int i = 3; i < 10; ++i) {
        queue.Push(i);
    }
    std::vector<int> order;
    while (!queue.Empty()) {
        order.push_back(queue.Pop());
    }
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_GE(queue.Capacity(), 8u);
}

TEST(QXRingQueueTest, ClearReleasesOwnedItems) {
    auto item = std::make_shared<int>(5);
    QXRingQueue<std::shared_ptr<int>> queue(0);
    queue.Push(item);
    queue.Push(item);
    // The test's own pointer and two queued copies. Clear must empty the slots, not just reset the
    // count, to get back to 1.
    EXPECT_EQ(item.use_count(), 3);
    queue.Clear();
    EXPECT_EQ(item.use_count(), 1);
    EXPECT_EQ(queue.Count(), 0u);
    queue.Push(item);
    EXPECT_EQ(queue.Pop(), item);
}

} // namespace
