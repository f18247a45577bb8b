/*
 * Picks and creates the purchase store, encrypts receipts and turns the purchase enums into text.
 * The store type becomes a name, and the local store looks that name up in each product's store-id
 * table. For a value they do not cover, the failure names fall back to its number, while the store
 * name falls back to empty text.
 */
#include "platform/iap/QXIAPUtils.h"

#include "meta/crypto/QXBase64.h"
#include "meta/crypto/QXCryptoUtil.h"
#include "platform/iap/store/QXIAPStore_Local.h"
#include "platform/system/QXSystemInfo.h"

QXIAPStoreType QXIAPUtils::GetStoreType() {
    return QXSystemInfo::GetBuildPlatform() == QXBuildPlatform::Editor ? QXIAPStoreType::Editor
                                                                       : QXIAPStoreType::GooglePlay;
}

std::string QXIAPUtils::GetStoreName(QXIAPStoreType type) {
    switch (type) {
    case QXIAPStoreType::GooglePlay:
        return "GooglePlay";
    case QXIAPStoreType::AppleAppStore:
        return "AppleAppStore";
    case QXIAPStoreType::Editor:
        return "Editor";
    case QXIAPStoreType::MaxCount:
        break;
    }
    return {};
}

std::unique_ptr<QXIAPStore> QXIAPUtils::CreateStore(QXIAPStoreType type) {
    // The type changes only the name handed over; the store is the local one with the loaded
    // catalogue either way.
    return std::make_unique<QXIAPStore_Local>(QXIAPStoreCatalogue::Load(), GetStoreName(type));
}

std::optional<std::string> QXIAPUtils::EncryptReceipt(std::string_view receipt, std::string_view key,
                                                      std::string_view iv) {
    constexpr std::size_t BlockBytes = 16;
    if (key.size() != BlockBytes || iv.size() != BlockBytes) {
        return std::nullopt;
    }
    std::string cipher = QXCryptoUtil::Encrypt(receipt, key, iv);
    // Decoding is what tells a cipher text from an error message: the text must be Base64 and fill
    // whole 16-byte blocks, so 32 decoded bytes pass, while 20 or none give nothing.
    const auto bytes = QXBase64::Decode(cipher);
    if (!bytes || bytes->empty() || bytes->size() % BlockBytes != 0) {
        return std::nullopt;
    }
    return cipher;
}

std::string QXIAPUtils::GetFailedTypeName(QXIAPProductBuyFailedType type) {
    switch (type) {
    case QXIAPProductBuyFailedType::NetworkOffline:
        return "NetworkOffline";
    case QXIAPProductBuyFailedType::ConnectTimeOut:
        return "ConnectTimeOut";
    case QXIAPProductBuyFailedType::NotExistProductItem:
        return "NotExistProductItem";
    case QXIAPProductBuyFailedType::GameServerDataError:
        return "GameServerDataError";
    case QXIAPProductBuyFailedType::AlreadyBuyOnceShopItem:
        return "AlreadyBuyOnceShopItem";
    case QXIAPProductBuyFailedType::FailOperation:
        return "FailOperation";
    case QXIAPProductBuyFailedType::MaxCount:
        break;
    }
    // A value the names do not cover is written as its number.
    return std::to_string(static_cast<int>(type));
}

std::string QXIAPUtils::GetFailureReasonName(QXIAPPurchaseFailureReason reason) {
    static constexpr const char* Names[] = {
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    // The table follows the enum's values in order, so a new reason needs its name at the same
    // position. UserCancelled, 4, reads the fifth name; MaxCount, 8, is past the end and gives
    // "8".
    const auto index = static_cast<std::size_t>(reason);
    return index < std::size(Names) ? Names[index] : std::to_string(index);
}

std::string QXIAPUtils::GetInitFailureReasonName(QXIAPInitFailureReason reason) {
    static constexpr const char* Names[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
    const auto index = static_cast<std::size_t>(reason);
    return index < std::size(Names) ? Names[index] : std::to_string(index);
}
