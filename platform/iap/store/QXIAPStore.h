#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What an in-app purchase client offers the game: the phone's store on a phone,
// a local stand-in on the desktop.

enum class QXIAPInitFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,
    MaxCount = 3
};

enum class QXIAPPurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
    MaxCount = 8
};

// What the game tells the store about a delivered purchase: Complete lets the
// store forget it, Pending keeps it until it is confirmed.
enum class QXIAPProcessResult { Complete = 0, Pending = 1, MaxCount = 2 };

// A product to register, with its id at each store by the store's name.
struct QXIAPProductDefinition {
    std::string m_ID;
    std::int32_t m_Type = 0;
    std::map<std::string, std::string> m_StoreIDs;
};

// A product as the store reports it; the receipt and transaction belong to its
// latest purchase.
struct QXIAPStoreProduct {
    std::string m_DefinitionID;
    std::int32_t m_Type = 0;
    bool m_AvailableToPurchase = false;
    std::string m_LocalizedPriceString;
    std::string m_LocalizedTitle;
    std::string m_LocalizedDescription;
    double m_LocalizedPrice = 0.0;
    std::string m_IsoCurrencyCode;
    std::string m_Receipt;
    std::string m_TransactionID;

    bool HasReceipt() const { return !m_Receipt.empty(); }
};

class QXIAPStore;

// The store's callbacks, always on the main thread.
class QXIAPStoreListener {
public:
    virtual ~QXIAPStoreListener() = default;

    virtual void OnInitialized(QXIAPStore& controller) = 0;
    virtual void OnInitializeFailed(QXIAPInitFailureReason reason) = 0;
    virtual QXIAPProcessResult ProcessPurchase(const QXIAPStoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const QXIAPStoreProduct& product, QXIAPPurchaseFailureReason reason) = 0;
};

class QXIAPStore {
public:
    virtual ~QXIAPStore() = default;

    // The listener must outlive the store's answers.
    virtual void Initialize(QXIAPStoreListener& listener, std::vector<QXIAPProductDefinition> products) = 0;
    virtual const std::vector<QXIAPStoreProduct>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const QXIAPStoreProduct& product) = 0;
};
