#pragma once

#include "platform/system/QXSystemLanguage.h"

#include <string>
#include <string_view>

// The device's locale on this desktop: the process's locale settings (LC_ALL, then
// LC_MESSAGES, then LANG, as POSIX orders them for messages) and its time zone.
// Every call reads the settings afresh.
class QXLocale {
public:
    // The locale name in use, such as "pt_BR.UTF-8"; "" for none, "C" or "POSIX".
    static std::string LocaleName();

    static QXSystemLanguage SystemLanguage();
    // The language part, lower case ("pt"); "" when unknown.
    static std::string LanguageCode();
    // Language, territory and script as one id, lower case with '_' ("zh_tw", "sr_rs_latin").
    static std::string LanguageID();
    // The territory of the locale, lower case ("br"); a desktop has no telephony network,
    // so this stands for both the device region and the telephony country.
    static std::string CountryCode();
    // "" when the locale is not installed or names no currency.
    static std::string CurrencySymbol();
    // What groups the thousands of a number ("." in de_DE, a narrow space in fr_FR);
    // "" when the locale is not installed or groups with nothing.
    static std::string ThousandsSeparator();

    // Hours of the local offset from UTC, truncated toward zero (+5:30 gives 5, -3:30 gives -3).
    static int UtcOffsetHours();

    // The parts of a POSIX locale name, lower case: language, territory, modifier.
    struct Parts {
        std::string m_Language;
        std::string m_Territory;
        std::string m_Modifier;
    };
    static Parts Split(std::string_view localeName);
};
