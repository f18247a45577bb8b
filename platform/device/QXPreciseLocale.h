#pragma once

#include <string>

// Facts of the device's locale.
class QXPreciseLocale {
public:
    // The currency symbol of the user's locale. Throws std::runtime_error when
    // the locale cannot be read.
    static std::string GetCurrencySymbol();
};
