#pragma once

#include "engine/core/Component.h"
#include "meta/contents/QXContentsEventCallback.h"
#include "platform/iap/QXIAPConfigProductData.h"
#include "platform/iap/QXIAPProduct.h"
#include "platform/iap/store/QXIAPStore.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QXContentsEventData_Req_BuyCashItem;
class QXContentsEventData_Res_BuyCashItem;

// The store's listener: registers the products, starts purchases and hands
// each paid purchase to the contents layer as a BuyCashItem event, one at a
// time, confirming it with the store once the contents layer has granted it.
// Store callbacks only queue or keep what they bring; the work is done by the
// next frame's Update.
class QXIAPManager : public eng::Component, public QXIAPStoreListener {
public:
    static constexpr const char* ObjectName = "IAPManager";
    static constexpr const char* BuyLockName = "BuyProdect";

    using FNInit = std::function<void(bool)>;
    using FNBuyResult = std::function<void(const QXContentsEventData_Res_BuyCashItem&)>;
    using FNBuyFailed = std::function<void(const std::string&)>;
    // How a paid purchase reaches the contents layer.
    using FNSendBuyCashItem =
        std::function<void(const QXContentsEventData_Req_BuyCashItem&, const QXContentsEventCallback&)>;

    // The one manager, on an object kept across scene loads.
    static QXIAPManager* Create();

    // The store client; the build's store unless one was handed in.
    void SetStore(std::unique_ptr<QXIAPStore> store) { m_Store = std::move(store); }
    QXIAPStore* GetStore() const { return m_Store.get(); }
    void SetBuyCashItemSender(FNSendBuyCashItem send) { m_SendBuyCashItem = std::move(send); }

    void BuildProduct(std::vector<QXIAPConfigProductData> configs, FNInit onInit, FNBuyResult onBuyResult,
                      FNBuyFailed onBuyFailed);
    void BuyProduct(std::uint32_t shopItemUid, FNBuyResult onBuyResult, FNBuyFailed onBuyFailed);
    const QXIAPProduct* GetByItemUID(std::uint32_t shopItemUid) const;
    const QXIAPProduct* GetByProductID(std::string_view productId) const;
    bool IsInitialized() const { return m_Initialized; }
    const std::vector<QXIAPProduct>& Products() const { return m_Products; }

    void OnInitialized(QXIAPStore& controller) override;
    void OnInitializeFailed(QXIAPInitFailureReason reason) override;
    QXIAPProcessResult ProcessPurchase(const QXIAPStoreProduct& product) override;
    void OnPurchaseFailed(const QXIAPStoreProduct& product, QXIAPPurchaseFailureReason reason) override;

    void Update() override;

private:
    void Clear();
    void Deliver(const QXIAPStoreProduct& product);
    void OnBuyAnswer(const QXIAPStoreProduct& product, const QXContentsEventData_Res_BuyCashItem& response);
    void ConfirmAndLog(const QXIAPStoreProduct& product);
    void ReportFailure(const std::string& text);

    std::unique_ptr<QXIAPStore> m_Store;
    QXIAPStore* m_Controller = nullptr;
    bool m_Initialized = false;
    std::vector<QXIAPConfigProductData> m_Configs;
    std::vector<QXIAPProduct> m_Products;
    std::deque<QXIAPStoreProduct> m_PendingProducts;
    std::optional<QXIAPStoreProduct> m_InFlight;
    std::optional<QXIAPStoreProduct> m_FailedProduct;
    QXIAPPurchaseFailureReason m_FailedReason = QXIAPPurchaseFailureReason::DuplicateTransaction;
    FNInit m_OnInit;
    FNBuyResult m_OnBuyResult;
    FNBuyFailed m_OnBuyFailed;
    FNSendBuyCashItem m_SendBuyCashItem;
};
