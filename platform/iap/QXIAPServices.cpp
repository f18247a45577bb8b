#include "platform/iap/QXIAPServices.h"

#include "platform/mail/QXMailSender.h"

QXIAPServices& QXIAPServices::Get() {
    static QXIAPServices services;
    return services;
}

bool QXIAPServices::Online() {
    // The store on this machine needs no network until the device's check says otherwise.
    return !Get().IsOnline || Get().IsOnline();
}

void QXIAPServices::Mail(bool isPurchase, const std::string& message, const std::string& subject) {
    if (Get().PostMail) {
        Get().PostMail(isPurchase, message, subject);
        return;
    }
    QXMailSender::Post(isPurchase, message, subject);
}
