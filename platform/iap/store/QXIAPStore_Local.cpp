/*
 * Plays a purchase store on the desktop, with a JSON file of unconfirmed purchases as its lasting
 * state. Initialize and InitiatePurchase only post work to the answer queue; AnswerInitialize and
 * AnswerPurchase do it later and call the listener. A sale is written to the file, then delivered,
 * and leaves the file once the listener answers Complete or calls ConfirmPendingPurchase. The file
 * is read afresh for each of these steps, so no copy of it is kept in memory.
 */
#include "platform/iap/store/QXIAPStore_Local.h"

#include "meta/crypto/QXBase64.h"
#include "platform/local/QXLocalAnswerQueue.h"
#include "platform/local/QXLocalServiceStore.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <utility>

namespace {

constexpr const char* Reader = "local store";

std::string MakeTransactionID() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id = "LOCAL.";
    for (int i = 0; i < 20; ++i) {
        // Both ends of the range count, so 0 to 15 covers the 16 digits; the id is "LOCAL." and 20
        // of them, 26 characters in all.
        id += "0123456789ABCDEF"[digit(device)];
    }
    return id;
}

// Stands in for the store's signature over the purchase data.
std::string Signature(const std::string& data) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        return {};
    }
    // The buffer has room for the largest digest, but only the bytes written are encoded: 32 for
    // SHA-256.
    return QXBase64::Encode(std::span<const std::uint8_t>(digest.data(), size));
}

std::int64_t UnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

QXIAPStore_Local::QXIAPStore_Local(QXIAPStoreCatalogue catalogue, std::string storeName)
    : m_Catalogue(std::move(catalogue)), m_StoreName(std::move(storeName)) {}

// The path does not depend on the store name, so stores created under different names share one
// file.
std::filesystem::path QXIAPStore_Local::UnconfirmedFilePath() {
    return QXLocalServiceStore::Dir(ClientName) / "unconfirmed.json";
}

void QXIAPStore_Local::Initialize(QXIAPStoreListener& listener,
                                  std::vector<QXIAPProductDefinition> products) {
    m_Listener = &listener;
    // Until the posted answer arrives, purchases are refused as PurchasingUnavailable, also when
    // this is a repeated initialisation.
    m_Initialized = false;
    QXLocalAnswerQueue::Post(
        m_Life, [this, products = std::move(products)]() mutable { AnswerInitialize(std::move(products)); });
}

void QXIAPStore_Local::AnswerInitialize(std::vector<QXIAPProductDefinition> products) {
    m_Products.clear();
    for (const QXIAPProductDefinition& definition : products) {
        const auto storeId = definition.m_StoreIDs.find(m_StoreName);
        // The store's own id finds the price, with the definition id as fallback. With id "gems"
        // and the table GooglePlay to "gems_gp", the GooglePlay store looks up "gems_gp" and the
        // Editor store "gems". The product keeps "gems" as its id in both cases.
        const QXIAPStoreCatalogue::Entry* entry =
            m_Catalogue.Find(storeId != definition.m_StoreIDs.end() ? storeId->second : definition.m_ID);
        QXIAPStoreProduct product;
        product.m_DefinitionID = definition.m_ID;
        product.m_Type = definition.m_Type;
        if (entry != nullptr) {
            product.m_AvailableToPurchase = true;
            product.m_LocalizedPriceString = entry->m_PriceText;
            product.m_LocalizedTitle = entry->m_Title;
            product.m_LocalizedDescription = entry->m_Description;
            product.m_LocalizedPrice = entry->m_Price;
            product.m_IsoCurrencyCode = entry->m_Currency;
        }
        // A product without a price is listed too, but stays unavailable, and buying it fails as
        // ProductUnavailable.
        m_Products.push_back(std::move(product));
    }
    const bool any = std::any_of(m_Products.begin(), m_Products.end(),
                                 [](const QXIAPStoreProduct& p) { return p.m_AvailableToPurchase; });
    if (!any) {
        m_Listener->OnInitializeFailed(QXIAPInitFailureReason::NoProductsAvailable);
        return;
    }
    // Set before the callback, so that a purchase started from inside OnInitialized is not
    // refused.
    m_Initialized = true;
    m_Listener->OnInitialized(*this);
    // Redelivery comes after OnInitialized, so the listener knows the store before old purchases
    // reach it. The loop walks a list already read, which a confirmation rewriting the file does
    // not disturb.
    for (const Unconfirmed& purchase : ReadUnconfirmed()) {
        QXIAPStoreProduct product = ProductOf(purchase.m_ProductID);
        product.m_Receipt = purchase.m_Receipt;
        product.m_TransactionID = purchase.m_TransactionID;
        Deliver(std::move(product));
    }
}

// Answers with a copy, so a receipt put on it does not reach m_Products. The bare product is not
// available to purchase, which is how AnswerPurchase turns down an unknown id.
QXIAPStoreProduct QXIAPStore_Local::ProductOf(const std::string& productId) const {
    for (const QXIAPStoreProduct& product : m_Products) {
        if (product.m_DefinitionID == productId) {
            return product;
        }
    }
    QXIAPStoreProduct bare;
    bare.m_DefinitionID = productId;
    return bare;
}

void QXIAPStore_Local::InitiatePurchase(const std::string& productId) {
    // Before the first initialisation there is nobody to answer.
    if (m_Listener == nullptr) {
        return;
    }
    // One purchase runs at a time. A refusal is also answered through the queue, and it leaves
    // m_PurchaseRunning as it was, so the running purchase goes on.
    if (!m_Initialized || m_PurchaseRunning) {
        const QXIAPPurchaseFailureReason reason = m_Initialized
                                                      ? QXIAPPurchaseFailureReason::ExistingPurchasePending
                                                      : QXIAPPurchaseFailureReason::PurchasingUnavailable;
        QXLocalAnswerQueue::Post(m_Life, [this, productId, reason] {
            m_Listener->OnPurchaseFailed(ProductOf(productId), reason);
        });
        return;
    }
    m_PurchaseRunning = true;
    // The id is captured by value because the caller's string may be gone when the answer runs.
    QXLocalAnswerQueue::Post(m_Life, [this, productId] { AnswerPurchase(productId); });
}

void QXIAPStore_Local::AnswerPurchase(const std::string& productId) {
    // Cleared before the listener is called, so it can start the next purchase from its callback.
    m_PurchaseRunning = false;
    QXIAPStoreProduct product = ProductOf(productId);
    std::vector<Unconfirmed> unconfirmed = ReadUnconfirmed();
    // Taking the requested failure also clears it, so it affects one purchase only, even when a
    // check below replaces it with another reason.
    std::optional<QXIAPPurchaseFailureReason> failure = std::exchange(m_NextFailure, std::nullopt);
    if (!product.m_AvailableToPurchase) {
        failure = QXIAPPurchaseFailureReason::ProductUnavailable;
    } else if (std::any_of(unconfirmed.begin(), unconfirmed.end(),
                           [&](const Unconfirmed& u) { return u.m_ProductID == productId; })) {
        // The store sells a product again only once its last purchase is confirmed.
        failure = QXIAPPurchaseFailureReason::DuplicateTransaction;
    }
    if (!failure) {
        product.m_TransactionID = MakeTransactionID();
        product.m_Receipt = MakeReceipt(product, product.m_TransactionID);
        unconfirmed.push_back({product.m_DefinitionID, product.m_TransactionID, product.m_Receipt});
        // Bought means on disk first: a run that ends before the game has granted
        // the purchase finds it again at its next start.
        if (!WriteUnconfirmed(unconfirmed)) {
            failure = QXIAPPurchaseFailureReason::Unknown;
        }
    }
    if (failure) {
        m_Listener->OnPurchaseFailed(product, *failure);
        return;
    }
    // The product sold is a copy, so the offered one is brought up to date here for readers of
    // Products. This waits until the write has succeeded; a failed purchase leaves the earlier
    // receipt in place.
    for (QXIAPStoreProduct& offered : m_Products) {
        if (offered.m_DefinitionID == product.m_DefinitionID) {
            offered.m_Receipt = product.m_Receipt;
            offered.m_TransactionID = product.m_TransactionID;
        }
    }
    Deliver(std::move(product));
}

void QXIAPStore_Local::Deliver(QXIAPStoreProduct product) {
    // A Pending answer leaves the purchase in the file, where it blocks another sale of the same
    // product and is delivered again after the next initialisation.
    if (m_Listener->ProcessPurchase(product) == QXIAPProcessResult::Complete) {
        ConfirmPendingPurchase(product);
    }
}

void QXIAPStore_Local::ConfirmPendingPurchase(const QXIAPStoreProduct& product) {
    std::vector<Unconfirmed> unconfirmed = ReadUnconfirmed();
    // Matched by transaction and not by product, so only the purchase that was granted is removed.
    // An id that is not in the file, such as one confirmed twice, causes no write.
    const auto confirmed = std::remove_if(unconfirmed.begin(), unconfirmed.end(), [&](const Unconfirmed& u) {
        return u.m_TransactionID == product.m_TransactionID;
    });
    if (confirmed != unconfirmed.end()) {
        unconfirmed.erase(confirmed, unconfirmed.end());
        WriteUnconfirmed(unconfirmed);
    }
}

std::vector<QXIAPStore_Local::Unconfirmed> QXIAPStore_Local::ReadUnconfirmed() {
    const std::filesystem::path path = UnconfirmedFilePath();
    const std::optional<nlohmann::json> json = QXLocalServiceStore::ReadJson(path, Reader);
    if (!json) {
        return {};
    }
    // Anything but an object takes the end iterator, so a wrong top level and a missing list both
    // end in the branch below.
    const auto list = json->is_object() ? json->find("Purchases") : json->end();
    if (list == json->end() || !list->is_array()) {
        QXLocalServiceStore::KeepAside(path, Reader);
        return {};
    }
    std::vector<Unconfirmed> purchases;
    for (const nlohmann::json& item : *list) {
        const auto text = [&item](const char* key) -> std::optional<std::string> {
            const auto found = item.is_object() ? item.find(key) : item.end();
            if (found == item.end() || !found->is_string()) {
                return std::nullopt;
            }
            return found->get<std::string>();
        };
        const auto product = text("ProductID");
        const auto transaction = text("TransactionID");
        const auto receipt = text("Receipt");
        // An entry needs all three texts, and its transaction id must not be empty because
        // confirmation finds it by that id. Other entries are skipped without losing the rest.
        if (product && transaction && receipt && !transaction->empty()) {
            purchases.push_back({*product, *transaction, *receipt});
        }
    }
    return purchases;
}

// Writes the whole list in place of the old one, so callers pass every purchase that is to remain;
// with none left, Purchases is an empty array.
bool QXIAPStore_Local::WriteUnconfirmed(const std::vector<Unconfirmed>& purchases) {
    nlohmann::json list = nlohmann::json::array();
    for (const Unconfirmed& purchase : purchases) {
        list.push_back({{"ProductID", purchase.m_ProductID},
                        {"TransactionID", purchase.m_TransactionID},
                        {"Receipt", purchase.m_Receipt}});
    }
    return QXLocalServiceStore::WriteJson(UnconfirmedFilePath(), {{"Purchases", list}}, Reader);
}

std::string QXIAPStore_Local::MakeReceipt(const QXIAPStoreProduct& product,
                                          const std::string& transactionId) const {
    // Dumped once and kept as text, so the signature covers exactly the characters stored under
    // "json".
    const std::string data = nlohmann::json{
        {"orderId", transactionId},
        {"productId", product.m_DefinitionID},
        {"purchaseTime", UnixMilliseconds()},
        {"purchaseState", 0},
        {"purchaseToken",
         transactionId}}.dump();
    // The payload goes into the receipt as a string, not as a nested object, which is the form
    // QXIAPReceipt::Read unwraps.
    const std::string payload = nlohmann::json{{"json", data}, {"signature", Signature(data)}}.dump();
    return nlohmann::json{{"Store", m_StoreName}, {"TransactionID", transactionId}, {"Payload", payload}}
        .dump();
}
