/*
 * Takes one held item through being set, replaced, counted and released, with each step starting
 * from the state the previous one left.
 */
#include "meta/category/item/QXItemData_Hint.h"
#include "meta/category/item/QXItemData_Money.h"
#include "meta/user/QXPlayerInvenItemData.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerInvenItem, HeldItemKeepsItsRecordTypeAndCount) {
    // Both records are declared before the holder and so outlive it; GetItemAs hands back the
    // address of the record itself.
    QXItemData_Hint hint;
    hint.UID = 21;
    QXItemData_Money money;
    money.UID = 22;

    QXPlayerInvenItemData held;
    EXPECT_EQ(held.GetItemUID(), 0u);
    EXPECT_EQ(held.GetItemType(), ItemType::None);

    held.Initialize(&hint);
    held.SetCount(5);
    held.SetFlag(true);
    held.Initialize(nullptr);
    EXPECT_EQ(held.GetItemUID(), 21u) << "a missing item leaves the held one";
    EXPECT_EQ(held.GetCount(), 5);

    held.Initialize(&money);
    EXPECT_EQ(held.GetItemType(), ItemType::Money);
    EXPECT_EQ(held.GetCount(), 0) << "a new item starts with none held";
    EXPECT_EQ(held.GetItemAs<QXItemData_Money>(), &money);
    EXPECT_EQ(held.GetItemAs<QXItemData_Hint>(), nullptr);

    // The default step is 1, so the count goes 0 + 1 + 3 - 1 = 3.
    held.AddCount();
    held.AddCount(3);
    held.RemoveCount();
    EXPECT_EQ(held.GetCount(), 3);
    // The count is not held at zero: 3 - 5 gives -2.
    held.RemoveCount(5);
    EXPECT_EQ(held.GetCount(), -2);

    held.Release();
    EXPECT_EQ(held.GetItem(), nullptr);
    EXPECT_EQ(held.GetCount(), 0);
    EXPECT_FALSE(held.GetFlag());
}

} // namespace
