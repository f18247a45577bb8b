/*
 * Takes a purchase from the store to its grant. BuildProduct registers the products, and
 * OnInitialized pairs what the store offers with the shop items. ProcessPurchase only queues a
 * purchase and OnPurchaseFailed only notes a failure; Update then handles them one at a time, so
 * it must be called regularly. Deliver sends the purchase to the contents layer, and OnBuyAnswer
 * confirms it to the store after a grant, or after repeated refusals. The result callbacks are
 * those of the latest BuildProduct or BuyProduct call.
 */
#include "platform/iap/QXIAPManager.h"

#include "app/input/QXInputLocker.h"
#include "app/single/SGT.h"
#include "app/text/QXTextFormat.h"
#include "engine/core/Ref.h"
#include "engine/io/Log.h"
#include "meta/contents/QXContentsEventSender.h"
#include "meta/contents/records/QXContentsEventData_Req_BuyCashItem.h"
#include "meta/contents/records/QXContentsEventData_Res_BuyCashItem.h"
#include "meta/prefs/QXPlayerPref.h"
#include "meta/save/QXKey.h"
#include "meta/save/QXLocalDB.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataManager.h"
#include "platform/analytics/QXAnalytics.h"
#include "platform/analytics/QXAnalyticsDefines.h"
#include "platform/analytics/QXAnalyticsLogic.h"
#include "platform/iap/QXIAPReceipt.h"
#include "platform/iap/QXIAPServices.h"
#include "platform/iap/QXIAPUtils.h"
#include "platform/system/QXSystemInfo.h"

#include <utility>

namespace {

using Module::QXPlayerPref;

// The store-id table names the phone's store for every product.
constexpr const char* RegisteredStoreName = "GooglePlay";

// The default way to the contents layer, used by Deliver unless m_SendBuyCashItem is set.
void SendThroughContents(const QXContentsEventData_Req_BuyCashItem& request,
                         const QXContentsEventCallback& callback) {
    QXContentsEventSender::BuyCashItem(request.ProductID, request.Receipt, request.ProductType,
                                       request.ShopUID, request.ShopItemUID, request.Signature,
                                       request.PayloadJson, callback);
}

std::string SavedUserID() {
    const QXLocalDB* db = Module::SGT<QXLocalDB>::Instance();
    return db != nullptr ? db->Account().m_UserID : std::string();
}

const char* LastEnterTypeName(QXAccountData::LastEnterType type) {
    switch (type) {
    case QXAccountData::LastEnterType::None:
        return "None";
    case QXAccountData::LastEnterType::Lobby:
        return "Lobby";
    case QXAccountData::LastEnterType::NormalStage:
        return "NormalStage";
    case QXAccountData::LastEnterType::HardStage:
        return "HardStage";
    case QXAccountData::LastEnterType::DailyStage:
        return "DailyStage";
    case QXAccountData::LastEnterType::MaxCount:
        break;
    }
    // Reached by MaxCount and by any value without a case above.
    return "";
}

void LogBuyPurchase(std::uint32_t shopItemUid) {
    const QXUserDataManager* users = Module::SGT<QXUserDataManager>::Instance();
    const QXAccountData* account = users != nullptr ? users->Get<QXAccountData>() : nullptr;
    // Stands in when there is no account, so the event is still sent, with default levels; it must
    // live as long as the reference below.
    const QXAccountData none;
    const QXAccountData& a = account != nullptr ? *account : none;
    QXAnalytics::LogEvent(
        QXAnalyticsDefines::BuyPurchase,
        {{"ShopItemID", std::to_string(shopItemUid)},
         {"BestClearNormalLevel", QXAnalyticsLogic::Padded(a.GetBestClearNormalFieldLevel(), 4)},
         {"Place", LastEnterTypeName(a.GetLastEnterType())},
         {"FieldLevel", QXAnalyticsLogic::Padded(a.GetLastEnterLevel(), 4)}});
}

std::string EncryptedReceipt(const std::string& receipt) {
    // A receipt that cannot be enciphered is left out: never mailed in plain text.
    return QXIAPUtils::EncryptReceipt(receipt, QXKey::PurchaseKey(), QXKey::PurchaseIV()).value_or("");
}

} // namespace

QXIAPManager* QXIAPManager::Create() {
    return Module::SGT<QXIAPManager>::Create(ObjectName, true);
}

void QXIAPManager::BuildProduct(std::vector<QXIAPConfigProductData> configs, FNInit onInit,
                                FNBuyResult onBuyResult, FNBuyFailed onBuyFailed) {
    // Without someone to tell, nothing is registered at all.
    if (!onInit) {
        return;
    }
    // On this path the new configs and purchase callbacks are dropped and the earlier ones stay in
    // force.
    if (m_Initialized) {
        onInit(true);
        return;
    }
    // Everything is stored before the store is started, because OnInitialized reads m_Configs and
    // m_OnInit and may be called from within Initialize.
    m_OnInit = std::move(onInit);
    m_OnBuyResult = std::move(onBuyResult);
    m_OnBuyFailed = std::move(onBuyFailed);
    m_Configs = std::move(configs);
    std::vector<QXIAPProductDefinition> definitions;
    for (const QXIAPConfigProductData& config : m_Configs) {
        // The same ID serves as the definition's and the store's: "gem_a" becomes "gem_a" with the
        // pair GooglePlay and "gem_a".
        definitions.push_back(
            {config.ProductID, config.ProductType, {{RegisteredStoreName, config.ProductID}}});
    }
    // Clear leaves the store alone, so a new registration after a failure uses the same one.
    if (!m_Store) {
        m_Store = QXIAPUtils::CreateStore(QXIAPUtils::GetStoreType());
    }
    m_Store->Initialize(*this, std::move(definitions));
}

void QXIAPManager::BuyProduct(std::uint32_t shopItemUid, FNBuyResult onBuyResult, FNBuyFailed onBuyFailed) {
    // Set before the checks, so that a product that cannot be bought is reported to this caller
    // and not to the previous one.
    m_OnBuyResult = std::move(onBuyResult);
    m_OnBuyFailed = std::move(onBuyFailed);
    const QXIAPProduct* product = GetByItemUID(shopItemUid);
    // Both are checked because Clear drops the controller but keeps m_Products: finding a product
    // does not prove that the store is there.
    if (product == nullptr || m_Controller == nullptr) {
        ReportFailure(QXIAPUtils::GetFailedTypeName(QXIAPProductBuyFailedType::NotExistProductItem));
        return;
    }
    // Only starts the purchase; the outcome comes through ProcessPurchase or OnPurchaseFailed and
    // is acted on in Update.
    m_Controller->InitiatePurchase(product->GetProductID());
}

const QXIAPProduct* QXIAPManager::GetByItemUID(std::uint32_t shopItemUid) const {
    for (const QXIAPProduct& product : m_Products) {
        if (product.GetShopItemUID() == shopItemUid) {
            // Points into m_Products, so it is valid only until the next OnInitialized rebuilds
            // that list.
            return &product;
        }
    }
    return nullptr;
}

const QXIAPProduct* QXIAPManager::GetByProductID(std::string_view productId) const {
    for (const QXIAPProduct& product : m_Products) {
        if (product.GetProductID() == productId) {
            return &product;
        }
    }
    return nullptr;
}

void QXIAPManager::OnInitialized(QXIAPStore& controller) {
    m_Controller = &controller;
    m_Initialized = true;
    // A second registration, such as the one after a duplicate transaction, would otherwise list
    // each product twice.
    m_Products.clear();
    for (const QXIAPStoreProduct& offered : controller.Products()) {
        if (!offered.m_AvailableToPurchase) {
            continue;
        }
        for (const QXIAPConfigProductData& config : m_Configs) {
            // The first config with the ID wins: if items 10 and 11 both use "gem_a", only item 10
            // becomes a product. An offered product without a config is left out.
            if (config.ProductID == offered.m_DefinitionID) {
                m_Products.emplace_back(offered, config.ShopUID, config.ShopItemUID);
                break;
            }
        }
    }
    // Called last, since the waiters may read the state and the products at once.
    if (m_OnInit) {
        m_OnInit(true);
    }
}

void QXIAPManager::OnInitializeFailed(QXIAPInitFailureReason reason) {
    // Other reasons end the registration without a log line or a mail; the caller still gets
    // false.
    if (reason == QXIAPInitFailureReason::NoProductsAvailable) {
        eng::Log::Warning("Reason : " + QXIAPUtils::GetInitFailureReasonName(reason) +
                          ", InstallerName : " + QXSystemInfo::GetInstallerName() +
                          ", InstallMode : " + QXSystemInfo::GetInstallModeName());
        QXIAPServices::Mail(false, "IAP Initialize Failed", "bug");
    }
    // Cleared before the waiters hear of it, so one of them may register again at once.
    FNInit onInit = std::move(m_OnInit);
    Clear();
    if (onInit) {
        onInit(false);
    }
}

void QXIAPManager::Clear() {
    m_OnInit = nullptr;
    m_OnBuyResult = nullptr;
    m_OnBuyFailed = nullptr;
    m_Initialized = false;
    m_Controller = nullptr;
    m_Configs.clear();
    // Queued purchases are dropped without being confirmed to the store. m_Products is not
    // touched.
    m_PendingProducts.clear();
    m_InFlight.reset();
    m_FailedProduct.reset();
}

QXIAPProcessResult QXIAPManager::ProcessPurchase(const QXIAPStoreProduct& product) {
    // A purchase without a receipt is treated like an unknown product, as there is nothing to hand
    // to the contents layer.
    const QXIAPProduct* known = product.HasReceipt() ? GetByProductID(product.m_DefinitionID) : nullptr;
    if (product.m_DefinitionID.empty() || known == nullptr) {
        // Nothing here can grant it, so the store may forget it.
        ReportFailure(QXIAPUtils::GetFailedTypeName(QXIAPProductBuyFailedType::NotExistProductItem));
        return QXIAPProcessResult::Complete;
    }
    // Pending tells the store that the purchase is not finished; ConfirmAndLog finishes it later.
    // The queue keeps its own copy until then.
    m_PendingProducts.push_back(product);
    LogBuyPurchase(known->GetShopItemUID());
    return QXIAPProcessResult::Pending;
}

void QXIAPManager::OnPurchaseFailed(const QXIAPStoreProduct& product, QXIAPPurchaseFailureReason reason) {
    // There is room for one failure: a second one before Update reports it takes its place.
    m_FailedProduct = product;
    m_FailedReason = reason;
}

void QXIAPManager::Update() {
    // While the contents layer has not answered, neither the next purchase nor a noted failure is
    // handled; OnBuyAnswer lifts this.
    if (m_InFlight) {
        return;
    }
    if (!m_PendingProducts.empty()) {
        QXIAPStoreProduct product = std::move(m_PendingProducts.front());
        m_PendingProducts.pop_front();
        // Set before Deliver, because the answer can come inside that call. Set afterwards, it
        // would overwrite the reset in OnBuyAnswer and block every later purchase.
        m_InFlight = product;
        Deliver(product);
        return;
    }
    if (m_FailedProduct) {
        // Forgotten before it is reported, so each failure is reported once.
        m_FailedProduct.reset();
        const QXIAPPurchaseFailureReason reason = m_FailedReason;
        // BuildProduct returns early while m_Initialized is true, so the flag has to fall for the
        // next InitGoldShop to reach the store.
        if (reason == QXIAPPurchaseFailureReason::DuplicateTransaction) {
            // The store holds an earlier purchase of it; registering anew delivers that one.
            m_Initialized = false;
        }
        ReportFailure(QXIAPUtils::GetFailureReasonName(reason));
    }
}

void QXIAPManager::Deliver(const QXIAPStoreProduct& product) {
    const QXIAPReceipt receipt = QXIAPReceipt::Read(product.m_Receipt);
    // Looked up again, as the products may have been rebuilt since the purchase was queued; if it
    // is gone, the request carries 0 for shop and item.
    const QXIAPProduct* known = GetByProductID(product.m_DefinitionID);
    if (QXInputLocker* locker = Module::SGT<QXInputLocker>::Instance()) {
        // Input is freed as soon as the store has delivered, without waiting for the grant. This
        // also runs for purchases that no Buy started.
        locker->NetUnLock(BuyLockName);
    }
    QXContentsEventData_Req_BuyCashItem request;
    request.ProductID = product.m_DefinitionID;
    request.Receipt = product.m_Receipt;
    request.ProductType = product.m_Type;
    request.ShopUID = known != nullptr ? known->GetShopUID() : 0;
    request.ShopItemUID = known != nullptr ? known->GetShopItemUID() : 0;
    request.Signature = receipt.m_Signature;
    request.PayloadJson = receipt.m_Json;
    request.OSType = QXSystemInfo::GetOSType();
    // The answer may come after this object is gone, hence the reference tested below, and it owns
    // a copy of the product because Update's local one will have ended.
    const auto answer = [self = eng::Ref<QXIAPManager>(this), product](const QXContentsEventData& response) {
        if (!self) {
            return;
        }
        if (const auto* bought = dynamic_cast<const QXContentsEventData_Res_BuyCashItem*>(&response)) {
            self->OnBuyAnswer(product, *bought);
            return;
        }
        // An answer of another type is turned into a refusal, so that OnBuyAnswer still runs and
        // frees m_InFlight.
        QXContentsEventData_Res_BuyCashItem refused;
        refused.IsSuccess = false;
        refused.FailedType = QXIAPProductBuyFailedType::FailOperation;
        self->OnBuyAnswer(product, refused);
    };
    (m_SendBuyCashItem ? m_SendBuyCashItem : FNSendBuyCashItem(SendThroughContents))(request, answer);
}

void QXIAPManager::OnBuyAnswer(const QXIAPStoreProduct& product,
                               const QXContentsEventData_Res_BuyCashItem& response) {
    // Comes first, so every outcome lets Update go on to the next purchase.
    m_InFlight.reset();
    if (response.IsSuccess) {
        // Confirmed only now that the grant is made; confirmed earlier, a refused purchase would
        // be finished at the store with nothing given.
        ConfirmAndLog(product);
        QXIAPServices::Mail(true, EncryptedReceipt(product.m_Receipt), "Purchase Success");
        if (m_OnBuyResult) {
            m_OnBuyResult(response);
        }
        return;
    }
    const std::string typeName = QXIAPUtils::GetFailedTypeName(response.FailedType);
    // Connection trouble says nothing about the purchase itself, so it does not count towards the
    // forced confirmation.
    const bool network = response.FailedType == QXIAPProductBuyFailedType::NetworkOffline ||
                         response.FailedType == QXIAPProductBuyFailedType::ConnectTimeOut;
    if (!network) {
        // One counter serves all products and is kept in the preferences, so it goes on across
        // runs. Stored 0 and 1 become 1 and 2 and leave the purchase unconfirmed; stored 2 makes
        // 3, which is above 2 and forces the confirmation.
        const int count = QXPlayerPref::GetInt(QXIAPUtils::FailedCountKey, 0) + 1;
        if (count > 2) {
            // The contents layer keeps refusing it: confirmed anyway, so the store
            // stops delivering it, and reported by mail for a hand-made grant.
            const std::string message = QXTextFormat::Format(
                "UserID : {0}\nAccountID : {1}\nReceiptEncrypt : {2}\nFailed Type : {3}\nFailed Text :{4}\n"
                "Failed State : {5}\nFailed Count : {6}",
                SavedUserID(), "", EncryptedReceipt(product.m_Receipt), typeName, response.FailedText,
                response.FailedState, count);
            QXIAPServices::Mail(true, message, "Force ConfirmPending");
            // Also sets the counter back to 0 and logs the payment, just as after a grant.
            ConfirmAndLog(product);
        } else {
            QXPlayerPref::SetInt(QXIAPUtils::FailedCountKey, count);
            QXPlayerPref::Save();
        }
    }
    // Runs for every refusal, including a force-confirmed one, so the player sees an error then
    // too.
    ReportFailure(typeName);
}

void QXIAPManager::ConfirmAndLog(const QXIAPStoreProduct& product) {
    QXPlayerPref::SetInt(QXIAPUtils::FailedCountKey, 0);
    QXPlayerPref::Save();
    // Null if Clear ran while the answer was awaited; the payment is logged all the same.
    if (m_Controller != nullptr) {
        m_Controller->ConfirmPendingPurchase(product);
    }
    // The store's decimal price: its price text carries a currency sign and never reads as a number.
    QXAnalytics::LogPayment(product.m_LocalizedTitle, product.m_DefinitionID, 1, product.m_LocalizedPrice,
                            product.m_IsoCurrencyCode, product.m_TransactionID, {});
}

void QXIAPManager::ReportFailure(const std::string& text) {
    QXAnalytics::LogEvent(QXAnalyticsDefines::ByProductFailed,
                          {{"UID", SavedUserID()}, {"FailedText", text}});
    // The handler stays set after the call, so a later failure with no new Buy reaches the same
    // one.
    if (m_OnBuyFailed) {
        m_OnBuyFailed(text);
    }
}
