#pragma once

#include "platform/iap/store/QXIAPStore.h"
#include "platform/iap/store/QXIAPStoreCatalogue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The desktop's store. It offers the registered products that its catalogue
// prices, sells them without asking for money, and keeps every purchase the
// game has not confirmed in a file written before the game hears of it; after
// the next initialisation those purchases are delivered again. Every answer
// comes on a later frame.
class QXIAPStore_Local : public QXIAPStore {
public:
    static constexpr const char* ClientName = "Store";

    // `storeName` picks the products' ids from their store-id tables.
    QXIAPStore_Local(QXIAPStoreCatalogue catalogue, std::string storeName);

    void Initialize(QXIAPStoreListener& listener, std::vector<QXIAPProductDefinition> products) override;
    const std::vector<QXIAPStoreProduct>& Products() const override { return m_Products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const QXIAPStoreProduct& product) override;

    // The next purchase ends as if the player or the store had stopped it.
    void FailNextPurchase(QXIAPPurchaseFailureReason reason) { m_NextFailure = reason; }

    static std::filesystem::path UnconfirmedFilePath();

    // One purchase the game has not confirmed.
    struct Unconfirmed {
        std::string m_ProductID;
        std::string m_TransactionID;
        std::string m_Receipt;
    };
    static std::vector<Unconfirmed> ReadUnconfirmed();

private:
    void AnswerInitialize(std::vector<QXIAPProductDefinition> products);
    void AnswerPurchase(const std::string& productId);
    // The product as the store knows it, or a bare one for an id it does not offer.
    QXIAPStoreProduct ProductOf(const std::string& productId) const;
    // The store hears the game's answer: a completed purchase is forgotten.
    void Deliver(QXIAPStoreProduct product);
    static bool WriteUnconfirmed(const std::vector<Unconfirmed>& purchases);
    std::string MakeReceipt(const QXIAPStoreProduct& product, const std::string& transactionId) const;

    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
    QXIAPStoreCatalogue m_Catalogue;
    std::string m_StoreName;
    QXIAPStoreListener* m_Listener = nullptr;
    std::vector<QXIAPStoreProduct> m_Products;
    bool m_Initialized = false;
    bool m_PurchaseRunning = false;
    std::optional<QXIAPPurchaseFailureReason> m_NextFailure;
};
