/*
 * Runs the store events for listing, buying and restoring cash items against small tables built by
 * hand. An item's reward ids lead from the shop table into the drop table, and the result shows up
 * as hints and purchase flags in both the answer and the local database. The tables and the two
 * special item ids are shared through singletons and static fields, so the fixture sets them
 * before an event is sent and takes them back after each test.
 */
#include "meta/category/reward/QXRewardDropAssign.h"
#include "meta/category/reward/QXRewardDropAssignItem.h"
#include "meta/category/reward/QXRewardDropAssignItemGroup.h"
#include "meta/category/reward/QXRewardDropCategory.h"
#include "meta/category/reward/QXRewardDropRandom.h"
#include "meta/category/shop/QXShopCategory.h"
#include "meta/common/QXCommonDefines.h"
#include "meta/contents/QXContentsEventSender.h"
#include "meta/contents/records/QXContentsEventData_Res_BuyCashItem.h"
#include "meta/contents/records/QXContentsEventData_Res_GetCashShopItemList.h"
#include "meta/contents/records/QXContentsEventData_Res_RestoreCashItem.h"
#include "tests/meta_contents/ContentsFixture.h"
#include "tests/platform_ads/RecordingAds.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// RemoveAds and OpenHard take effect because their ids are entered in QXCommonDefines, while the
// hint pack works through its reward ids.
constexpr uint32_t HintPack = 10, RemoveAds = 11, OpenHard = 12, Retired = 13, RandomPack = 14;

class ShopEventTest : public ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        auto shop = std::make_unique<QXShopData>();
        shop->UID = 1;
        // The last two arguments are the reward and the bonus. Drop 100 holds 5 hints, 101 holds
        // 2, 102 is a random drop, and 0 means none.
        AddItem(*shop, HintPack, 100, 101);
        AddItem(*shop, RemoveAds, 0, 0);
        AddItem(*shop, OpenHard, 0, 0);
        // It has a valid reward, so only this flag can keep it off the offered list.
        AddItem(*shop, Retired, 100, 0)->IsUseable = false;
        AddItem(*shop, RandomPack, 102, 0);
        // The table takes over the shop here and the local pointer is empty afterwards, so the
        // items have to be added before this line.
        m_Shops.Datas.Add(1, std::move(shop));
        // The singletons point at members of this fixture, so TearDown has to clear them before
        // the fixture is destroyed.
        Module::SGT<QXShopCategory>::Set(&m_Shops);
        AddAssign(100, 5);
        AddAssign(101, 2);
        // A drop of another kind, left without entries: its uid can be found, but it yields no
        // fixed count.
        auto random = std::make_unique<QXRewardDropRandom>();
        random->UID = 102;
        m_Drops.Datas.Add(102, std::move(random));
        Module::SGT<QXRewardDropCategory>::Set(&m_Drops);
        QXCommonDefines::AdsRemoveShopItemUID = RemoveAds;
        QXCommonDefines::OpenHardStageShopItemUID = OpenHard;
        m_Ads = std::make_unique<RecordedAdsService>();
        m_Db.Account().m_UserID = "guest1";
        m_Db.Account().m_HintCount = 1;
    }
    void TearDown() override {
        m_Ads.reset();
        QXCommonDefines::AdsRemoveShopItemUID = QXCommonDefines::OpenHardStageShopItemUID = 0;
        Module::SGT<QXRewardDropCategory>::Clear();
        Module::SGT<QXShopCategory>::Clear();
        ContentsTest::TearDown();
    }

    // The returned pointer is for setting further fields and stays owned by the shop. Adding more
    // items does not invalidate it, since the vector moves only its unique pointers when it grows.
    static QXShopItemData* AddItem(QXShopData& shop, uint32_t uid, uint32_t reward, uint32_t bonus) {
        shop.ShopItemDatas.push_back(std::make_unique<QXShopItemData>());
        QXShopItemData* item = shop.ShopItemDatas.back().get();
        item->UID = uid;
        item->RewardID = reward;
        item->RewardIDBonus = bonus;
        return item;
    }
    // Builds the smallest drop that gives a fixed count: one group with one item, whose MinCount
    // is the number of hints.
    void AddAssign(uint32_t uid, int32_t count) {
        auto drop = std::make_unique<QXRewardDropAssign>();
        drop->UID = uid;
        drop->Datas.push_back(std::make_unique<QXRewardDropAssignItemGroup>());
        drop->Datas.back()->Datas.push_back(std::make_unique<QXRewardDropAssignItem>());
        drop->Datas.back()->Datas.back()->MinCount = count;
        m_Drops.Datas.Add(uid, std::move(drop));
    }

    // The callback writes into a local variable by reference, so it has to run before BuyCashItem
    // returns. If it does not run at all, the caller gets a default answer.
    QXContentsEventData_Res_BuyCashItem Buy(uint32_t itemUid) {
        QXContentsEventData_Res_BuyCashItem answer;
        QXContentsEventSender::BuyCashItem(
            "product", "receipt", 1, 1, itemUid, "sig", "{}", [&](const QXContentsEventData& r) {
                answer = static_cast<const QXContentsEventData_Res_BuyCashItem&>(r);
            });
        return answer;
    }

    QXShopCategory m_Shops{"ShopCategory"};
    QXRewardDropCategory m_Drops{"RewardDrop"};
    std::unique_ptr<RecordedAdsService> m_Ads;
};

TEST_F(ShopEventTest, TheItemListOffersTheUsableItemsOfTheStoreShop) {
    std::vector<uint32_t> offered;
    QXContentsEventSender::GetCashShopItemList([&](const QXContentsEventData& r) {
        offered = static_cast<const QXContentsEventData_Res_GetCashShopItemList&>(r).CashShopItemList;
    });
    // Retired, 13, is left out and the others keep the order in which they were added.
    EXPECT_EQ(offered, (std::vector<uint32_t>{HintPack, RemoveAds, OpenHard, RandomPack}));
}

TEST_F(ShopEventTest, PurchasesGrantWhatTheItemHolds) {
    struct Case {
        const char* m_Name;
        uint32_t m_Item;
        bool m_Success;
        int32_t m_RewardHints;
        bool m_RemoveAds;
        bool m_HardOpenUser;
        int32_t m_Hints;
        bool m_Vip;
        bool m_HardOpen;
    };
    // For the hint pack, 5 from drop 100 and 2 from the bonus 101 make a reward of 7, and with the
    // 1 hint already held the account ends at 8. The other cases leave the account at 1.
    for (const Case& c :
         {Case{"a hint pack with a bonus adds both counts", HintPack, true, 7, false, false, 8, false, false},
          Case{"a random reward grants no hints", RandomPack, true, 0, false, false, 1, false, false},
          Case{"remove ads makes a VIP", RemoveAds, true, 0, true, false, 1, true, false},
          Case{"open hard opens the hard stages", OpenHard, true, 0, false, true, 1, false, true},
          Case{"an item the tables lack grants nothing", 999, false, 0, false, false, 1, false, false}}) {
        SCOPED_TRACE(c.m_Name);
        // The cases share one database, so a flag set by one purchase would otherwise show up in
        // the checks of the next.
        m_Db.Purchase().m_IsVipUser = m_Db.Purchase().m_IsHardModeOpen = false;
        m_Db.Account().m_HintCount = 1;
        const QXContentsEventData_Res_BuyCashItem answer = Buy(c.m_Item);
        EXPECT_EQ(answer.IsSuccess, c.m_Success);
        EXPECT_EQ(answer.RewardHintCount, c.m_RewardHints);
        EXPECT_EQ(answer.BuyRemoveAds, c.m_RemoveAds);
        EXPECT_EQ(answer.IsHardModeOpenUser, c.m_HardOpenUser);
        EXPECT_EQ(m_Db.Account().m_HintCount, c.m_Hints);
        EXPECT_EQ(m_Db.Purchase().m_IsVipUser, c.m_Vip);
        EXPECT_EQ(m_Db.Purchase().m_IsHardModeOpen, c.m_HardOpen);
        if (c.m_Success) {
            EXPECT_EQ(answer.ProductID, "product");
            EXPECT_EQ(AccountData().GetHintCount(), c.m_Hints);
        }
    }
    // The last case reset the hard flag and bought nothing valid, so the first purchase here opens
    // the hard stages anew. The second finds them open and no longer reports it.
    EXPECT_TRUE(Buy(OpenHard).IsHardModeOpenUser);
    EXPECT_FALSE(Buy(OpenHard).IsHardModeOpenUser) << "the hard stages open only once";
}

TEST_F(ShopEventTest, AHintPackBoughtAsAVipHidesTheBannerBeforeItsHintEvent) {
    m_Db.Purchase().m_IsVipUser = true;
    // Drops the calls recorded so far, so that the comparison below covers the purchase alone.
    m_Calls.clear();
    Buy(HintPack);
    // The hint pack does not remove ads itself; the VIP flag set beforehand is enough to have the
    // banner hidden.
    ASSERT_EQ(m_Ads->m_Log, std::vector<std::string>{"Banner OnHide"});
    // The numbers go out as text padded with zeros: six digits for the 5 + 2 = 7 hints gained and
    // the 1 + 7 = 8 held, four for the field level.
    const std::vector<RecordedCall> expected = {{"LogEvent",
                                                 "itemern_Hint",
                                                 {{"RewardAmount", "000007"},
                                                  {"TotalAmount", "000008"},
                                                  {"Place", "purchase"},
                                                  {"FieldLevel", "0000"}}}};
    EXPECT_EQ(m_Calls, expected);
}

TEST_F(ShopEventTest, RestoringSetsTheFlagsOfTheRestoredItem) {
    bool vip = false, hardOpen = false;
    // Serves both restores and overwrites both flags each time, so a value from the first answer
    // cannot linger in the second.
    const auto keep = [&](const QXContentsEventData& r) {
        const auto& res = static_cast<const QXContentsEventData_Res_RestoreCashItem&>(r);
        vip = res.IsVipUser;
        hardOpen = res.IsHardModeOpen;
    };
    QXContentsEventSender::RestoreCashItem(OpenHard, "", keep);
    EXPECT_TRUE(hardOpen);
    EXPECT_FALSE(vip);
    QXContentsEventSender::RestoreCashItem(RemoveAds, "", keep);
    EXPECT_TRUE(vip);
    EXPECT_FALSE(hardOpen);
    // An answer reports only the item restored by that call, while the database gathers them:
    // after the second restore hardOpen is false, yet both stored flags are set.
    EXPECT_TRUE(m_Db.Purchase().m_IsVipUser && m_Db.Purchase().m_IsHardModeOpen);
    EXPECT_EQ(m_Ads->m_Banner->Count("OnHide"), 1) << "the banner is hidden for a VIP";
}

} // namespace
