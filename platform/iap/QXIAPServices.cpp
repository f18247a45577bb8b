/*
 * Sends each request to its replacement function when one is set, and to the program's own service
 * otherwise.
 */
#include "platform/iap/QXIAPServices.h"

#include "platform/device/QXOnlineCheck.h"
#include "platform/mail/QXMailSender.h"

QXIAPServices& QXIAPServices::Get() {
    // Built on first use and shared, so a replacement assigned through Get holds for later calls.
    static QXIAPServices services;
    return services;
}

bool QXIAPServices::Online() {
    return Get().IsOnline ? Get().IsOnline() : QXOnlineCheck::IsOnline();
}

void QXIAPServices::Mail(bool isPurchase, const std::string& message, const std::string& subject) {
    if (Get().PostMail) {
        Get().PostMail(isPurchase, message, subject);
        return;
    }
    QXMailSender::Post(isPurchase, message, subject);
}
