#include "meta/crypto/QXCryptoUtil.h"
#include "meta/save/QXLocalDataLogic.h"
#include "tests/platform_iap/IAPFixture.h"

#include <algorithm>
#include <set>

namespace {

using FailedType = QXIAPProductBuyFailedType;

class PurchaseFlowTest : public IAPTest {};

std::set<uint32_t> Offered(bool& answered) {
    std::set<uint32_t> items;
    QXIAPLogic::GetGoldShopItems([&](bool ok, const std::vector<QXUIGoldShopItemObject::Data>& offers) {
        answered = ok;
        for (const auto& offer : offers) {
            items.insert(offer.ShopItemID);
        }
    });
    return items;
}

TEST_F(PurchaseFlowTest, OfflineTheShopShowsTheTableAndOnlineTheStoresPrices) {
    m_Online = false;
    Initialize();
    EXPECT_FALSE(QXIAPLogic::IsInitialized());
    EXPECT_EQ(QXIAPStore_Local::UnconfirmedFilePath().parent_path().string().find("LocalServices"),
              m_Dir.string().size() + 1);
    std::vector<std::pair<uint32_t, std::string>> prices;
    QXIAPLogic::GetGoldShopItems([&](bool, const std::vector<QXUIGoldShopItemObject::Data>& offers) {
        for (const auto& offer : offers) {
            prices.emplace_back(offer.ShopItemID, offer.BuyPriceName);
        }
    });
    EXPECT_EQ(prices, (std::vector<std::pair<uint32_t, std::string>>{
                          {HintPack, "Buy"}, {RemoveAds, "Buy"}, {OpenHard, "Buy"}, {Unpriced, "Buy"}}));
    EXPECT_EQ(QXIAPLogic::FindRemoveAdsProduct(), nullptr);

    m_Online = true;
    Initialize();
    ASSERT_TRUE(QXIAPLogic::IsInitialized());
    prices.clear();
    QXIAPLogic::GetGoldShopItems([&](bool, const std::vector<QXUIGoldShopItemObject::Data>& offers) {
        for (const auto& offer : offers) {
            prices.emplace_back(offer.ShopItemID, offer.BuyPriceName);
        }
    });
    // The unpriced product is not offered by the store, so it is not sold.
    EXPECT_EQ(prices, (std::vector<std::pair<uint32_t, std::string>>{
                          {HintPack, "$0.99"}, {RemoveAds, "$2.99"}, {OpenHard, "$1.99"}}));
    ASSERT_NE(QXIAPLogic::FindRemoveAdsProduct(), nullptr);
    EXPECT_EQ(QXIAPLogic::FindRemoveAdsProduct()->GetLocalizedPrice(), "$2.99");
    ASSERT_NE(QXIAPLogic::FindOpenHardStageProduct(), nullptr);
    EXPECT_EQ(QXIAPLogic::FindOpenHardStageProduct()->GetShopItemUID(), OpenHard);
}

TEST_F(PurchaseFlowTest, ItemsSoldOnceAreHiddenFromTheirOwner) {
    struct Case {
        bool m_Vip;
        bool m_HardOpen;
        std::set<uint32_t> m_Offered;
    };
    const Case cases[] = {{false, false, {HintPack, RemoveAds, OpenHard}},
                          {true, false, {HintPack, OpenHard}},
                          {false, true, {HintPack, RemoveAds}},
                          {true, true, {HintPack}}};
    for (const bool online : {false, true}) {
        m_Online = online;
        Initialize();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(online) + std::to_string(c.m_Vip) + std::to_string(c.m_HardOpen));
            m_Db.Purchase().m_IsVipUser = c.m_Vip;
            m_Db.Purchase().m_IsHardModeOpen = c.m_HardOpen;
            bool answered = false;
            std::set<uint32_t> offered = Offered(answered);
            offered.erase(Unpriced);
            EXPECT_TRUE(answered);
            EXPECT_EQ(offered, c.m_Offered);
        }
    }
}

// The store, counting its registrations.
class CountingStore : public QXIAPStore {
public:
    explicit CountingStore(std::unique_ptr<QXIAPStore> inner) : m_Inner(std::move(inner)) {}

    void Initialize(QXIAPStoreListener& listener, std::vector<QXIAPProductDefinition> products) override {
        ++m_Registrations;
        m_Inner->Initialize(listener, std::move(products));
    }
    const std::vector<QXIAPStoreProduct>& Products() const override { return m_Inner->Products(); }
    void InitiatePurchase(const std::string& productId) override { m_Inner->InitiatePurchase(productId); }
    void ConfirmPendingPurchase(const QXIAPStoreProduct& product) override {
        m_Inner->ConfirmPendingPurchase(product);
    }

    int m_Registrations = 0;

private:
    std::unique_ptr<QXIAPStore> m_Inner;
};

TEST_F(PurchaseFlowTest, CallersAskingTogetherShareOneRegistration) {
    auto counting = std::make_unique<CountingStore>(QXIAPUtils::CreateStore(QXIAPStoreType::GooglePlay));
    const CountingStore& store = *counting;
    m_Manager->SetStore(std::move(counting));
    std::vector<bool> answers;
    QXIAPLogic::InitGoldShop(true, [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(m_Locker->IsNetLocking());
    QXIAPLogic::InitGoldShop(false, [&](bool ok) { answers.push_back(ok); });
    QXIAPLogic::InitGoldShopIfOnline();
    EXPECT_TRUE(answers.empty()) << "the store answers on a later frame";
    Frames();
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(store.m_Registrations, 1);
    EXPECT_FALSE(m_Locker->IsNetLocking());
    QXIAPLogic::InitGoldShop(true, [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers.back(), true);
    EXPECT_FALSE(m_Locker->IsNetLocking());
}

TEST_F(PurchaseFlowTest, APaidPurchaseIsGrantedConfirmedLoggedAndMailedEnciphered) {
    Initialize();
    QXIAPLogic::Buy(Shop, HintPack);
    EXPECT_TRUE(m_Locker->IsNetLocking());
    Frames();
    EXPECT_FALSE(m_Locker->IsNetLocking());

    ASSERT_EQ(m_Deliveries.size(), 1u);
    const QXContentsEventData_Req_BuyCashItem& sent = m_Deliveries[0];
    EXPECT_EQ(sent.ProductID, HintProduct);
    EXPECT_EQ(sent.ShopUID, Shop);
    EXPECT_EQ(sent.ShopItemUID, HintPack);
    EXPECT_FALSE(sent.Signature.empty());
    EXPECT_NE(sent.PayloadJson.find(HintProduct), std::string::npos);
    EXPECT_EQ(m_Db.Account().m_HintCount, HintsPerPack);
    EXPECT_EQ(UnconfirmedCount(), 0u);

    ASSERT_EQ(m_Payments.size(), 1u);
    EXPECT_EQ(m_Payments[0].m_Title, "Hint pack S");
    EXPECT_EQ(m_Payments[0].m_ProductID, HintProduct);
    EXPECT_EQ(m_Payments[0].m_Quantity, 1);
    EXPECT_DOUBLE_EQ(m_Payments[0].m_Price, 0.99);
    EXPECT_EQ(m_Payments[0].m_Currency, "USD");
    EXPECT_FALSE(m_Payments[0].m_TransactionID.empty());

    ASSERT_EQ(m_Mails.size(), 1u);
    EXPECT_TRUE(m_Mails[0].m_IsPurchase);
    EXPECT_EQ(m_Mails[0].m_Subject, "Purchase Success");
    EXPECT_EQ(QXCryptoUtil::Decrypt(m_Mails[0].m_Message, Key, IV), sent.Receipt);

    const auto events = EventNames();
    EXPECT_EQ(std::count(events.begin(), events.end(), "chk_BuyPurchase"), 1);
    EXPECT_EQ(FailedCount(), 0);

    auto* result = LastPopup<QXPopup_CashShopGetResult::Data>(QXPopupType::CashShopGetResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->RewardCount, HintsPerPack);
    EXPECT_FALSE(result->IsRemoveAds);
    Module::SGT<QXMessageDelivery>::Instance()->Flush();
    EXPECT_TRUE(m_Refreshes->m_Packets.empty()) << "the cash items refresh when the result closes";
    result->InvokeConfirm();
    Module::SGT<QXMessageDelivery>::Instance()->Flush();
    ASSERT_EQ(m_Refreshes->m_Packets.size(), 1u);
    EXPECT_EQ(m_Refreshes->m_Packets[0].MessageID, 5);
}

TEST_F(PurchaseFlowTest, AReceiptThatCannotBeEncipheredIsLeftOutOfTheMail) {
    // The key holder refuses keys of other lengths, so the keys stay empty.
    for (const auto& [key, iv] : {std::pair<std::string, std::string>{"", ""},
                                  {"short", IV},
                                  {Key, "short"},
                                  {std::string(17, 'k'), IV}}) {
        SCOPED_TRACE(key + "/" + iv);
        UseKeys(key, iv);
        m_Mails.clear();
        m_Deliveries.clear();
        Initialize();
        Buy(HintPack);
        ASSERT_EQ(m_Mails.size(), 1u);
        EXPECT_EQ(m_Mails[0], (SentMail{true, "", "Purchase Success"}));
        ASSERT_EQ(m_Deliveries.size(), 1u);
        EXPECT_EQ(m_Mails[0].m_Message.find(m_Deliveries[0].Receipt), std::string::npos);
    }
}

TEST_F(PurchaseFlowTest, TheBuyLockIsReleasedWhateverTheOutcome) {
    struct Case {
        const char* m_Name;
        std::function<void()> m_Arrange;
        uint32_t m_Item;
        const char* m_ErrorCode; // nullptr: the result popup opens
    };
    const std::vector<Case> cases = {
        {"granted", [] {}, HintPack, nullptr},
        {"refused by the contents layer", [this] { m_Refusal = FailedType::GameServerDataError; }, RemoveAds,
         "GameServerDataError"},
        {"cancelled at the store",
         [this] { m_Store->FailNextPurchase(QXIAPPurchaseFailureReason::UserCancelled); }, OpenHard,
         "UserCancelled"},
        {"no product for the item", [] {}, Unpriced, "NotExistProductItem"},
        {"an earlier purchase of it unconfirmed", [] {}, RemoveAds, "DuplicateTransaction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        m_Refusal.reset();
        m_Popups.clear();
        Initialize();
        c.m_Arrange();
        Buy(c.m_Item);
        EXPECT_FALSE(m_Locker->IsNetLocking());
        if (c.m_ErrorCode == nullptr) {
            EXPECT_NE(LastPopup<QXPopupData>(QXPopupType::CashShopGetResult), nullptr);
            continue;
        }
        auto* error = LastPopup<QXPopup_Error::Data>(QXPopupType::Error);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->Title, "T510722");
        EXPECT_EQ(error->Text, std::string("T512258\n\n[T635650 ") + c.m_ErrorCode + "]");
        EXPECT_EQ(FailureTexts().back(), c.m_ErrorCode);
    }
}

TEST_F(PurchaseFlowTest, BuyingBeforeTheStoreIsReadyExplainsItWithoutALock) {
    m_Online = false;
    Initialize();
    Buy(HintPack);
    EXPECT_FALSE(m_Locker->IsNetLocking());
    auto* error = LastPopup<QXPopup_Error::Data>(QXPopupType::Error);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Text, "T511234");
    EXPECT_TRUE(m_Deliveries.empty());
}

TEST_F(PurchaseFlowTest, ADuplicateTransactionRegistersAnewAndDeliversTheEarlierPurchase) {
    Initialize();
    m_Refusal = FailedType::GameServerDataError;
    Buy(HintPack);
    EXPECT_EQ(UnconfirmedCount(), 1u);
    EXPECT_EQ(FailedCount(), 1);

    m_Refusal.reset();
    Buy(HintPack);
    EXPECT_EQ(FailureTexts().back(), "DuplicateTransaction");
    EXPECT_FALSE(QXIAPLogic::IsInitialized());
    EXPECT_EQ(m_Deliveries.size(), 1u) << "the store sold nothing new";

    // The next scene load registers again, and the store delivers the held purchase.
    Initialize();
    EXPECT_TRUE(QXIAPLogic::IsInitialized());
    ASSERT_EQ(m_Deliveries.size(), 2u);
    EXPECT_EQ(m_Deliveries[1].Receipt, m_Deliveries[0].Receipt);
    EXPECT_EQ(m_Db.Account().m_HintCount, HintsPerPack);
    EXPECT_EQ(UnconfirmedCount(), 0u);
    EXPECT_EQ(FailedCount(), 0);
}

TEST_F(PurchaseFlowTest, APurchaseUnconfirmedAtTheEndOfARunIsDeliveredAtTheNextStart) {
    Initialize();
    m_HoldDeliveries = true;
    Buy(HintPack);
    ASSERT_EQ(m_Deliveries.size(), 1u);
    EXPECT_EQ(UnconfirmedCount(), 1u);
    EXPECT_EQ(m_Db.Account().m_HintCount, 0);

    // The run ends before the contents layer answered.
    m_HoldDeliveries = false;
    StartManager();
    m_Popups.clear();
    Initialize();
    ASSERT_EQ(m_Deliveries.size(), 2u);
    EXPECT_EQ(m_Deliveries[1].Receipt, m_Deliveries[0].Receipt);
    EXPECT_EQ(m_Db.Account().m_HintCount, HintsPerPack);
    EXPECT_EQ(UnconfirmedCount(), 0u);
    auto* result = LastPopup<QXPopup_CashShopGetResult::Data>(QXPopupType::CashShopGetResult);
    ASSERT_NE(result, nullptr) << "answered like a new purchase";
    EXPECT_EQ(result->RewardCount, HintsPerPack);

    // The first run's late answer finds no manager.
    const size_t mails = m_Mails.size();
    QXContentsEventData_Res_BuyCashItem late;
    m_HeldAnswers.at(0)(late);
    EXPECT_EQ(m_Mails.size(), mails);
    EXPECT_EQ(m_Db.Account().m_HintCount, HintsPerPack);
}

TEST_F(PurchaseFlowTest, AnUnconfirmedPurchaseOfAnUnknownProductIsCompleted) {
    ASSERT_TRUE(QXLocalServiceStore::WriteJson(
        QXIAPStore_Local::UnconfirmedFilePath(),
        {{"Purchases", {{{"ProductID", "vorlamere.retired"}, {"TransactionID", "T1"}, {"Receipt", "{}"}}}}},
        "test"));
    Initialize();
    EXPECT_TRUE(QXIAPLogic::IsInitialized());
    EXPECT_EQ(FailureTexts(), std::vector<std::string>{"NotExistProductItem"});
    EXPECT_TRUE(m_Deliveries.empty());
    EXPECT_EQ(UnconfirmedCount(), 0u) << "complete: the store forgets it";
}

TEST_F(PurchaseFlowTest, PurchasesArrivingTogetherAreDeliveredOneAtATime) {
    Initialize();
    m_Refusal = FailedType::NetworkOffline;
    Buy(HintPack);
    Buy(RemoveAds);
    ASSERT_EQ(UnconfirmedCount(), 2u);

    m_Refusal.reset();
    m_HoldDeliveries = true;
    m_Deliveries.clear();
    StartManager();
    Initialize();
    ASSERT_EQ(m_Deliveries.size(), 1u) << "the second waits for the first answer";
    Frames();
    EXPECT_EQ(m_Deliveries.size(), 1u);
    QXContentsEventSender::BuyCashItem(m_Deliveries[0].ProductID, m_Deliveries[0].Receipt, 0,
                                       m_Deliveries[0].ShopUID, m_Deliveries[0].ShopItemUID, "", "",
                                       m_HeldAnswers[0]);
    Frames(1);
    ASSERT_EQ(m_Deliveries.size(), 2u);
    EXPECT_NE(m_Deliveries[1].ProductID, m_Deliveries[0].ProductID);
}

TEST_F(PurchaseFlowTest, RefusedDeliveriesCountTowardsAForcedConfirmation) {
    struct Case {
        const char* m_Name;
        std::vector<FailedType> m_Refusals;
        int m_Count;
        bool m_Forced;
    };
    const std::vector<Case> cases = {
        {"network failures do not count", {FailedType::NetworkOffline, FailedType::ConnectTimeOut}, 0, false},
        {"two data errors", {FailedType::GameServerDataError, FailedType::GameServerDataError}, 2, false},
        {"a network failure keeps the count",
         {FailedType::GameServerDataError, FailedType::NetworkOffline, FailedType::FailOperation},
         2,
         false},
        {"the third data error",
         {FailedType::GameServerDataError, FailedType::GameServerDataError, FailedType::GameServerDataError},
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Module::QXPlayerPref::SetInt(QXIAPUtils::FailedCountKey, 0);
        std::filesystem::remove(QXIAPStore_Local::UnconfirmedFilePath());
        m_Mails.clear();
        StartManager();
        Initialize();
        m_Refusal = c.m_Refusals[0];
        Buy(HintPack);
        // Each later attempt is the store delivering the same purchase again at a start.
        for (size_t i = 1; i < c.m_Refusals.size(); ++i) {
            m_Refusal = c.m_Refusals[i];
            StartManager();
            Initialize();
        }
        EXPECT_EQ(FailedCount(), c.m_Count);
        EXPECT_EQ(UnconfirmedCount(), c.m_Forced ? 0u : 1u);
        const auto forced = std::find_if(m_Mails.begin(), m_Mails.end(), [](const SentMail& m) {
            return m.m_Subject == "Force ConfirmPending";
        });
        ASSERT_EQ(forced != m_Mails.end(), c.m_Forced);
        if (c.m_Forced) {
            EXPECT_TRUE(forced->m_IsPurchase);
            const std::string start = "UserID : guest1\nAccountID : \nReceiptEncrypt : ";
            EXPECT_EQ(forced->m_Message.rfind(start, 0), 0u);
            const std::string rest =
                "\nFailed Type : GameServerDataError\nFailed Text :refused\nFailed State : 4\n"
                "Failed Count : 3";
            ASSERT_GT(forced->m_Message.size(), start.size() + rest.size());
            EXPECT_EQ(forced->m_Message.substr(forced->m_Message.size() - rest.size()), rest);
            EXPECT_EQ(m_Payments.size(), 1u);
        }
        m_Payments.clear();
    }
}

TEST_F(PurchaseFlowTest, TheResultAnswersAtOnceWhenItsPopupCannotOpen) {
    struct Case {
        bool m_PopupsOpen;
        bool m_HardMode;
    };
    for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.m_PopupsOpen) + std::to_string(c.m_HardMode));
        m_PopupsOpen = c.m_PopupsOpen;
        m_Refreshes->m_Packets.clear();
        QXContentsEventData_Res_BuyCashItem response;
        response.IsHardModeOpenUser = c.m_HardMode;
        response.BuyRemoveAds = true;
        QXIAPLogic::ShowBuyResult(response);
        Module::SGT<QXMessageDelivery>::Instance()->Flush();
        EXPECT_EQ(m_Refreshes->m_Packets.size(), c.m_PopupsOpen ? 0u : 1u);
        if (c.m_PopupsOpen) {
            auto* popup = LastPopup<QXPopup_CashShopGetResult::Data>(QXPopupType::CashShopGetResult);
            ASSERT_NE(popup, nullptr);
            EXPECT_TRUE(popup->IsRemoveAds);
            EXPECT_EQ(popup->IsHardStageOpenAll, c.m_HardMode);
            popup->InvokeCancel();
            Module::SGT<QXMessageDelivery>::Instance()->Flush();
        }
        ASSERT_EQ(m_Refreshes->m_Packets.size(), 1u);
        EXPECT_EQ(m_Refreshes->m_Packets[0].OpenHardMode, c.m_HardMode);
    }
}

TEST_F(PurchaseFlowTest, AStoreWithNoProductToSellReportsItAndTriesAgainLater) {
    // The store knows no price for the only product on sale.
    QXShopData& shop = *m_Shops.Datas.Find(Shop);
    shop.ShopItemDatas.clear();
    AddItem(shop, Unpriced, ShopItemBuyType::Continue, 100, "vorlamere.unpriced");
    std::vector<bool> answers;
    QXIAPLogic::InitGoldShop(false, [&](bool ok) { answers.push_back(ok); });
    Frames();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(QXIAPLogic::IsInitialized());
    EXPECT_EQ(m_Mails, (std::vector<SentMail>{{false, "IAP Initialize Failed", "bug"}}));
    QXIAPLogic::InitGoldShop(false, [&](bool ok) { answers.push_back(ok); });
    Frames();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

} // namespace
