/*
 * Checks the lookup rules of the chest, daily reward, shop and reward drop tables, each filled by
 * hand without a fixture. The tests add entries in a chosen order and then try both hits and
 * misses. What a miss gives depends on the lookup: null, the first entry or the last one.
 */
#include "meta/category/chest/QXChestCategory.h"
#include "meta/category/dailyreward/QXDailyRewardCategory.h"
#include "meta/category/reward/QXRewardDropAssign.h"
#include "meta/category/reward/QXRewardDropCategory.h"
#include "meta/category/shop/QXShopCategory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

TEST(CategoryLookup, ChestByStarCountTakesTheLastOpenedAndFallsBackToTheLast) {
    QXChestCategory chests("Chest");
    for (const int32_t threshold : {10, 20, 40}) {
        chests.StarChestList.push_back(std::make_unique<QXChestData>());
        chests.StarChestList.back()->OpenAccumUseStarCount = threshold;
        // The uid equals the threshold, so the cases can name a chest by the stars it needs.
        chests.StarChestList.back()->UID = static_cast<uint32_t>(threshold);
    }
    struct Case {
        int32_t m_Stars;
        uint32_t m_Chest;
    };
    // 39 stars reach 10 and 20 but not 40, so chest 20 is taken. 9 and -5 reach none and get the
    // last chest, 40.
    for (const Case& c : {Case{10, 10}, Case{19, 10}, Case{20, 20}, Case{39, 20}, Case{1000, 40}, Case{9, 40},
                          Case{-5, 40}}) {
        ASSERT_NE(chests.GetChestByStarCount(c.m_Stars), nullptr);
        EXPECT_EQ(chests.GetChestByStarCount(c.m_Stars)->UID, c.m_Chest) << c.m_Stars;
    }
    EXPECT_EQ(chests.GetData(20), chests.StarChestList[1].get());
    // By uid only an exact match counts, unlike the lookup by stars.
    EXPECT_EQ(chests.GetData(21), nullptr);
    EXPECT_EQ(QXChestCategory("Empty").GetChestByStarCount(5), nullptr);
}

TEST(CategoryLookup, DailyRewardOutsideTheListGivesTheFirstEntry) {
    QXDailyRewardCategory rewards("DailyReward");
    // An empty list has no first entry to fall back on.
    EXPECT_EQ(rewards.GetRewardData(0), nullptr);
    for (const uint32_t id : {7u, 8u}) {
        rewards.RewardList.push_back(std::make_unique<QXDailyRewardData>());
        rewards.RewardList.back()->RewardID = id;
    }
    // The index starts at 0, so with two entries both -1 and 2 lie outside and give the first one,
    // id 7.
    for (const auto& [index, id] :
         {std::pair{0, 7u}, std::pair{1, 8u}, std::pair{-1, 7u}, std::pair{2, 7u}}) {
        EXPECT_EQ(rewards.GetRewardData(index)->RewardID, id) << index;
    }
}

TEST(CategoryLookup, ShopItemsAreFoundAcrossShopsInOrder) {
    QXShopCategory shops("ShopCategory");
    // Added as 5 and then 3, so table order differs from uid order. Both shops hold item 99, while
    // 50 and 30 occur once each.
    for (const uint32_t shopUid : {5u, 3u}) {
        auto shop = std::make_unique<QXShopData>();
        shop->UID = shopUid;
        for (const uint32_t itemUid : {shopUid * 10, 99u}) {
            shop->ShopItemDatas.push_back(std::make_unique<QXShopItemData>());
            shop->ShopItemDatas.back()->UID = itemUid;
        }
        shops.Datas.Add(shopUid, std::move(shop));
    }
    const QXShopItemData* item = nullptr;
    uint32_t shopUid = 0;
    EXPECT_TRUE(shops.FindShopItem(99, item, shopUid));
    EXPECT_EQ(shopUid, 5u) << "the first shop in table order holds it";
    EXPECT_EQ(item, shops.GetData(5)->GetShopItemAt(1));
    EXPECT_TRUE(shops.FindShopItem(30, item, shopUid));
    EXPECT_EQ(shopUid, 3u);
    // Both outputs still hold the hit from the call before, so null and 0 show that a miss resets
    // them.
    EXPECT_FALSE(shops.FindShopItem(31, item, shopUid));
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(shopUid, 0u);
    EXPECT_EQ(shops.GetShopByType(ShopType::InApp), shops.GetData(5));
    EXPECT_EQ(shops.GetData(5)->GetShopItemAt(2), nullptr);
    EXPECT_EQ(shops.GetData(5)->GetShopItemAt(-1), nullptr);
    EXPECT_EQ(QXShopCategory("Empty").GetShopByType(ShopType::InApp), nullptr);
}

TEST(CategoryLookup, RewardDropUidsComeInTableOrder) {
    QXRewardDropCategory drops("RewardDrop");
    // Not in numeric order, so a sorted result would be noticed.
    for (const uint32_t uid : {9u, 2u, 5u}) {
        auto drop = std::make_unique<QXRewardDropAssign>();
        drop->UID = uid;
        drops.Datas.Add(uid, std::move(drop));
    }
    EXPECT_EQ(drops.GetAllUIDs(), (std::vector<uint32_t>{9, 2, 5}));
    EXPECT_EQ(drops.GetData(2)->UID, 2u);
    EXPECT_EQ(drops.GetData(3), nullptr);
}

} // namespace
