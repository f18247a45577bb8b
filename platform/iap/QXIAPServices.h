#pragma once

#include <functional>
#include <string>

// What purchases ask of the other platform services: the online check, the
// report mail and the receipt key. The boot installs them; until then the
// device counts as online, nothing is mailed and, without a key, receipts are
// left out of mails.
struct QXIAPServices {
    std::function<bool()> IsOnline;
    std::function<void(bool isPurchase, const std::string& message, const std::string& subject)> PostMail;
    // 16 UTF-8 bytes each.
    std::string PurchaseKey;
    std::string PurchaseIV;

    static QXIAPServices& Get();
    static bool Online() { return !Get().IsOnline || Get().IsOnline(); }
    static void Mail(bool isPurchase, const std::string& message, const std::string& subject) {
        if (Get().PostMail) {
            Get().PostMail(isPurchase, message, subject);
        }
    }
};
