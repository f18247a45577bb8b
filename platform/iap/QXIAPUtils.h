#pragma once

#include "meta/contents/QXIAPProductBuyFailedType.h"
#include "platform/iap/QXIAPStoreType.h"
#include "platform/iap/store/QXIAPStore.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QXIAPUtils {
public:
    // Consecutive deliveries the contents layer refused for another reason than the network.
    static constexpr const char* FailedCountKey = "0BAFF325-462D-4003-82D5-A057325C2122";

    // The editor sells through the editor's store; the desktop program's local
    // store plays the phone's.
    static QXIAPStoreType GetStoreType();
    // "" for a value that is no store.
    static std::string GetStoreName(QXIAPStoreType type);
    static std::unique_ptr<QXIAPStore> CreateStore(QXIAPStoreType type);

    // The receipt under the purchase key and IV. Nothing when either is not 16
    // bytes or the cipher fails: the crypto answers a failure with its message,
    // which must never pass for a cipher text.
    static std::optional<std::string> EncryptReceipt(std::string_view receipt, std::string_view key,
                                                     std::string_view iv);

    static std::string GetFailedTypeName(QXIAPProductBuyFailedType type);
    static std::string GetFailureReasonName(QXIAPPurchaseFailureReason reason);
    static std::string GetInitFailureReasonName(QXIAPInitFailureReason reason);
};
