#pragma once

#include <functional>
#include <string>

// What purchases ask of the other platform services, replaceable for tests:
// each left empty is the program's own, the device's online check and the
// report mail.
struct QXIAPServices {
    std::function<bool()> IsOnline;
    std::function<void(bool isPurchase, const std::string& message, const std::string& subject)> PostMail;

    static QXIAPServices& Get();
    static bool Online();
    static void Mail(bool isPurchase, const std::string& message, const std::string& subject);
};
