/*
 * Sets up the whole purchase path for the IAP tests: one shop, the local store, the manager and
 * the contents layer that grants the rewards. Buy() enters at QXIAPLogic, the store answers on a
 * later frame, and the manager hands the purchase to the sender installed by StartManager(), which
 * records it and then holds it, refuses it or passes it on. Several singletons point at members of
 * the fixture, so TearDown() detaches them before those members go. Calling StartManager() again
 * in a test plays a restart over the same files.
 */
#pragma once

#include "app/input/QXInputLocker.h"
#include "app/messages/QXMessageDelivery.h"
#include "app/messages/packets/QXMsgUpdateCashItemUI.h"
#include "app/text/QXTextLookup.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "meta/category/reward/QXRewardDropAssign.h"
#include "meta/category/reward/QXRewardDropAssignItem.h"
#include "meta/category/reward/QXRewardDropAssignItemGroup.h"
#include "meta/category/reward/QXRewardDropCategory.h"
#include "meta/category/shop/QXShopCategory.h"
#include "meta/common/QXCommonDefines.h"
#include "meta/contents/QXContentsEventSender.h"
#include "meta/contents/records/QXContentsEventData_Req_BuyCashItem.h"
#include "meta/contents/records/QXContentsEventData_Res_BuyCashItem.h"
#include "meta/prefs/QXPlayerPref.h"
#include "meta/save/QXKey.h"
#include "platform/ads/QXAdsLogic.h"
#include "platform/iap/QXIAPLogic.h"
#include "platform/iap/QXIAPManager.h"
#include "platform/iap/QXIAPServices.h"
#include "platform/iap/QXIAPUtils.h"
#include "platform/iap/store/QXIAPStore_Local.h"
#include "platform/local/QXLocalServiceStore.h"
#include "screens/popup/QXPopupUtils.h"
#include "screens/popup/QXPopup_CashShopGetResult.h"
#include "screens/popup/QXPopup_Error.h"
#include "tests/app_messages/PacketRecorder.h"
#include "tests/meta_contents/ContentsFixture.h"
#include "tests/screens_popup/RecordingPopups.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An analytics kind that also keeps what each payment reported.
class PaymentRecorder : public RecordingAnalytics {
public:
    struct Payment {
        std::string m_Title;
        std::string m_ProductID;
        int32_t m_Quantity = 0;
        double m_Price = 0.0;
        std::string m_Currency;
        std::string m_TransactionID;
    };

    // The recorder owns neither vector; whoever makes it keeps both alive for as long as payments
    // can be logged.
    PaymentRecorder(std::vector<RecordedCall>* calls, std::vector<Payment>* payments)
        : RecordingAnalytics(calls), m_Payments(payments) {}

    void LogPayment(std::string_view title, std::string_view productId, int32_t quantity, double price,
                    std::string_view currency, std::string_view transactionId,
                    const QXAnalytics::Params&) override {
        // The views are copied into strings because the record is read long after the call. The
        // base is not called, so a payment shows up in this list and not among the recorded calls.
        m_Payments->push_back({std::string(title), std::string(productId), quantity, price,
                               std::string(currency), std::string(transactionId)});
    }

private:
    std::vector<Payment>* m_Payments;
};

struct SentMail {
    bool m_IsPurchase = false;
    std::string m_Message;
    std::string m_Subject;
    // Compares field by field, which lets a test check a whole list of mails at once.
    bool operator==(const SentMail&) const = default;
};

// The gold shop of the checked-in data set's products on the local store, the
// contents layer behind it and recorders for what leaves the purchase layer:
// popups, mails, analytics, bus packets and the buy lock.
class IAPTest : public ContentsTest {
protected:
    static constexpr uint32_t Shop = 1;
    static constexpr uint32_t HintPack = 52101, RemoveAds = 52104, OpenHard = 52105, Unpriced = 52106,
                              Retired = 52107;
    static constexpr const char* HintProduct = "vorlamere.hints.small";
    static constexpr const char* RemoveAdsProduct = "vorlamere.removeads";
    static constexpr const char* OpenHardProduct = "vorlamere.hardstages";
    static constexpr const char* Key = "0123456789abcdef";
    static constexpr const char* IV = "fedcba9876543210";
    // Goes into the reward drop as its MinCount, so it is the number of hints to expect from one
    // hint pack.
    static constexpr int HintsPerPack = 5;

    void SetUp() override {
        ContentsTest::SetUp();
        auto shop = std::make_unique<QXShopData>();
        shop->UID = Shop;
        // A reward of 100 names the drop built further down. The two once-only items carry 0 and
        // are known to the game by the UIDs put into QXCommonDefines below.
        AddItem(*shop, HintPack, ShopItemBuyType::Continue, 100, HintProduct);
        AddItem(*shop, RemoveAds, ShopItemBuyType::Once_Ads, 0, RemoveAdsProduct);
        AddItem(*shop, OpenHard, ShopItemBuyType::Once_OpenHardStage, 0, OpenHardProduct);
        AddItem(*shop, Unpriced, ShopItemBuyType::Continue, 100, "vorlamere.unpriced");
        AddItem(*shop, Retired, ShopItemBuyType::Continue, 100, "vorlamere.retired")->IsUseable = false;
        m_Shops.Datas.Add(Shop, std::move(shop));
        // The singleton gets a pointer to a member, so the fixture stays the owner and TearDown()
        // has to clear it. The same goes for the reward drops.
        Module::SGT<QXShopCategory>::Set(&m_Shops);
        auto drop = std::make_unique<QXRewardDropAssign>();
        drop->UID = 100;
        // The drop is nested: an assign holds groups and a group holds items. One of each is
        // enough, with the count set on the innermost item.
        drop->Datas.push_back(std::make_unique<QXRewardDropAssignItemGroup>());
        drop->Datas.back()->Datas.push_back(std::make_unique<QXRewardDropAssignItem>());
        drop->Datas.back()->Datas.back()->MinCount = HintsPerPack;
        m_Drops.Datas.Add(100, std::move(drop));
        Module::SGT<QXRewardDropCategory>::Set(&m_Drops);
        QXCommonDefines::AdsRemoveShopItemUID = RemoveAds;
        QXCommonDefines::OpenHardStageShopItemUID = OpenHard;
        m_Db.Account().m_UserID = "guest1";

        // Whatever analytics were set up before go first, so that PaymentRecorder takes the calls.
        // It fills m_Calls too, which FailureTexts() reads.
        QXAnalytics::Release();
        Module::SGT<QXAnalyticsManager>::Create()->AddAnalytics(
            "Recording", std::make_unique<PaymentRecorder>(&m_Calls, &m_Payments), {});
        // The delivery has to exist before the packet recorder is made, and TearDown() removes the
        // two in the opposite order.
        Module::SGT<QXMessageDelivery>::Create()->Initialize();
        m_Refreshes = std::make_unique<PacketRecorder<QXMessagePack::QXMsgUpdateCashItemUI>>();
        m_Locker = eng::Object::Create("InputLocker")->AddComponent<QXInputLocker>();
        Module::SGT<QXInputLocker>::Set(m_Locker);
        m_Recorder = std::make_unique<RecordingPopups>();
        // Any text ID gives a T and the number, such as T12 for 12, so a test can tell which text
        // a popup shows without loading text tables.
        QXTextLookup::SetSource(
            [](uint32_t id) -> std::optional<std::string> { return "T" + std::to_string(id); });
        QXIAPServices& services = QXIAPServices::Get();
        // Reads m_Online at the time of the question, so a test can go offline halfway through by
        // changing the member.
        services.IsOnline = [this] { return m_Online; };
        services.PostMail = [this](bool isPurchase, const std::string& message, const std::string& subject) {
            m_Mails.push_back({isPurchase, message, subject});
        };
        UseKeys(Key, IV);
        StartManager();
    }

    void TearDown() override {
        // The service functions capture the fixture, so they are emptied first; left in place,
        // they would outlive it.
        QXIAPServices::Get() = {};
        QXKey::Reset();
        QXTextLookup::SetSource(nullptr);
        m_Recorder.reset();
        // The manager goes, with the store it owns, while the locker, the message delivery and the
        // shop data are still registered.
        Module::SGT<QXIAPManager>::Destroy();
        Module::SGT<QXInputLocker>::Clear();
        m_Refreshes.reset();
        Module::SGT<QXMessageDelivery>::Clear();
        // These UIDs are static and would otherwise reach tests that have no such shop.
        QXCommonDefines::AdsRemoveShopItemUID = QXCommonDefines::OpenHardStageShopItemUID = 0;
        Module::SGT<QXRewardDropCategory>::Clear();
        Module::SGT<QXShopCategory>::Clear();
        ContentsTest::TearDown();
    }

    static QXShopItemData* AddItem(QXShopData& shop, uint32_t uid, ShopItemBuyType type, uint32_t reward,
                                   const char* product) {
        // Items are held by unique_ptr, so the returned pointer stays valid when later items make
        // the vector grow. SetUp() uses it to switch off the retired item.
        shop.ShopItemDatas.push_back(std::make_unique<QXShopItemData>());
        QXShopItemData* item = shop.ShopItemDatas.back().get();
        item->UID = uid;
        item->ItemBuyType = type;
        item->RewardID = reward;
        // The first key is the product ID. The second is a decoy: if its text turns up as a
        // product, the wrong key was read.
        item->ShopItemKeys = {product, "second key, never a product"};
        return item;
    }

    // The key holder's purchase key and IV, as the settings file gives them.
    static bool UseKeys(const std::string& key, const std::string& iv) {
        // Clears the keys of an earlier call, so that a test with unusable ones does not run on
        // the old pair. The result is true only if the file was written and then loaded.
        QXKey::Reset();
        std::filesystem::create_directories(QXKey::SettingsFilePath().parent_path());
        const std::string text = nlohmann::json{{"PurchaseKey", key}, {"PurchaseIV", iv}}.dump();
        return eng::Files::WriteAtomic(QXKey::SettingsFilePath(), text) && QXKey::LoadSettings();
    }

    // A new run's manager on the local store; what the store keeps on disk stays.
    void StartManager() {
        // The old manager is gone before the new one is made, and callbacks of the old run go with
        // it. The new one is not initialised yet; a test calls Initialize() for that.
        Module::SGT<QXIAPManager>::Destroy();
        m_Manager = QXIAPManager::Create();
        auto store = QXIAPUtils::CreateStore(QXIAPUtils::GetStoreType());
        // Taken before the store is moved away. The manager owns the store, so m_Store only
        // observes and is good until the next StartManager() or TearDown(). It is null if the
        // store type leads to another class.
        m_Store = dynamic_cast<QXIAPStore_Local*>(store.get());
        m_Manager->SetStore(std::move(store));
        m_Manager->SetBuyCashItemSender([this](const QXContentsEventData_Req_BuyCashItem& request,
                                               const QXContentsEventCallback& callback) {
            // Recorded before the outcome is chosen, so held and refused deliveries count as well.
            m_Deliveries.push_back(request);
            // Holding comes before refusing: with both set, nothing is answered until the test
            // calls the kept callback itself, for instance after a restart or a second purchase.
            if (m_HoldDeliveries) {
                m_HeldAnswers.push_back(callback);
                return;
            }
            if (m_Refusal) {
                QXContentsEventData_Res_BuyCashItem refused;
                refused.IsSuccess = false;
                refused.FailedType = *m_Refusal;
                refused.FailedText = "refused";
                refused.FailedState = 4;
                callback(refused);
                return;
            }
            // With neither switch set, the request goes through the contents layer, and its answer
            // reaches the manager's callback directly.
            QXContentsEventSender::BuyCashItem(request.ProductID, request.Receipt, request.ProductType,
                                               request.ShopUID, request.ShopItemUID, request.Signature,
                                               request.PayloadJson, callback);
        });
    }

    static void Frames(int count = 4) {
        for (int i = 0; i < count; ++i) {
            eng::Frame::Step(1.0 / 60.0);
        }
    }
    void Initialize() {
        QXIAPLogic::InitGoldShopIfOnline();
        Frames();
    }
    // The frames belong to the purchase, because the store answers after the call returns. Unless
    // deliveries are held, a test can look at the outcome straight away.
    void Buy(uint32_t item) {
        QXIAPLogic::Buy(Shop, item);
        Frames();
    }

    // Searches from the newest request backwards and gives null if there is none of that type. The
    // cast is unchecked, so T has to be the class that belongs to the type passed in. The popup
    // stays owned by the recorder.
    template <typename T> T* LastPopup(QXPopupType type) {
        for (auto it = Popups().rbegin(); it != Popups().rend(); ++it) {
            if (QXPopupData::IsType(it->get(), type)) {
                return static_cast<T*>(it->get());
            }
        }
        return nullptr;
    }
    std::vector<std::string> FailureTexts() const {
        std::vector<std::string> texts;
        for (const RecordedCall& call : m_Calls) {
            if (call.m_Name == "dev_ByProductFailed") {
                // The failure text is the second parameter of the call; at() throws if a call was
                // logged with fewer than two.
                texts.push_back(call.m_Params.at(1).second);
            }
        }
        return texts;
    }
    static int FailedCount() { return Module::QXPlayerPref::GetInt(QXIAPUtils::FailedCountKey, 0); }
    // Counts what is on disk and not what m_Store holds, so the number can be compared across a
    // restart.
    static size_t UnconfirmedCount() { return QXIAPStore_Local::ReadUnconfirmed().size(); }

    QXShopCategory m_Shops{"ShopCategory"};
    QXRewardDropCategory m_Drops{"RewardDrop"};
    QXIAPManager* m_Manager = nullptr;
    QXIAPStore_Local* m_Store = nullptr;
    QXInputLocker* m_Locker = nullptr;
    bool m_Online = true;
    // Works only between SetUp() and TearDown(), while m_Recorder exists. Popups() has the same
    // limit.
    void SetPopupsOpen(bool open) { m_Recorder->m_Opens = open; }
    bool m_HoldDeliveries = false;
    // Left empty, deliveries go through; a value makes the sender refuse each one with that reason
    // until it is reset.
    std::optional<QXIAPProductBuyFailedType> m_Refusal;
    std::vector<QXContentsEventData_Req_BuyCashItem> m_Deliveries;
    std::vector<QXContentsEventCallback> m_HeldAnswers;
    std::vector<std::shared_ptr<QXPopupData>>& Popups() { return m_Recorder->m_Requests; }
    std::unique_ptr<RecordingPopups> m_Recorder;
    std::vector<SentMail> m_Mails;
    std::vector<PaymentRecorder::Payment> m_Payments;
    std::unique_ptr<PacketRecorder<QXMessagePack::QXMsgUpdateCashItemUI>> m_Refreshes;
};
