#include "platform/device/QXPreciseLocale.h"

#include <locale>
#include <stdexcept>

std::string QXPreciseLocale::GetCurrencySymbol() {
    // std::locale("") throws std::runtime_error for a locale the system does not have.
    const std::locale locale("");
    return std::use_facet<std::moneypunct<char>>(locale).curr_symbol();
}
