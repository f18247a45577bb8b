/*
 * Works out language, territory, currency symbol, digit grouping and UTC offset from the
 * environment and the C library. The language and territory queries take LocaleName, cut it with
 * Split and pick from the parts, while the currency and grouping queries hand the uncut name to
 * newlocale. An empty name stands for "no locale" and ends as empty strings or Other.
 * ThousandsSeparator keeps its last answer between calls; the other queries work everything out
 * again.
 */
#include "platform/system/QXLocale.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <langinfo.h>
#include <locale.h>
#include <utility>

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // tolower is defined for unsigned char values and EOF, so a byte above 127 must not reach
        // it as a negative char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

struct LanguageName {
    const char* m_Code;
    QXSystemLanguage m_Language;
};

// Codes are lower case because Split lowers the language before it is compared. "in" is the older
// code for Indonesian, so both spellings lead to the same value.
constexpr LanguageName kLanguages[] = {
    {"en", QXSystemLanguage::English},    {"fr", QXSystemLanguage::French},
    {"de", QXSystemLanguage::German},     {"id", QXSystemLanguage::Indonesian},
    {"in", QXSystemLanguage::Indonesian}, {"it", QXSystemLanguage::Italian},
    {"ja", QXSystemLanguage::Japanese},   {"ko", QXSystemLanguage::Korean},
    {"pt", QXSystemLanguage::Portuguese}, {"ru", QXSystemLanguage::Russian},
    {"es", QXSystemLanguage::Spanish},    {"th", QXSystemLanguage::Thai},
    {"tr", QXSystemLanguage::Turkish},    {"vi", QXSystemLanguage::Vietnamese},
};

} // namespace

// The first variable that is set and not empty decides, even when it says C: LC_ALL=C with
// LANG=de_DE.UTF-8 gives "", not the German name.
std::string QXLocale::LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            const std::string_view name = value;
            return name == "C" || name == "POSIX" || name.starts_with("C.") ? std::string()
                                                                            : std::string(name);
        }
    }
    return {};
}

// Cuts from the right, modifier first and charset next, so neither ends up in the territory.
// "sr_RS.UTF-8@latin" gives "sr", "rs" and "latin"; "de" leaves the other two empty.
QXLocale::Parts QXLocale::Split(std::string_view localeName) {
    Parts parts;
    const size_t at = localeName.find('@');
    if (at != std::string_view::npos) {
        parts.m_Modifier = Lower(localeName.substr(at + 1));
        localeName = localeName.substr(0, at);
    }
    // Without a dot, find gives npos and substr keeps the whole name.
    localeName = localeName.substr(0, localeName.find('.'));
    const size_t underscore = localeName.find_first_of("_-");
    parts.m_Language = Lower(localeName.substr(0, underscore));
    if (underscore != std::string_view::npos) {
        parts.m_Territory = Lower(localeName.substr(underscore + 1));
    }
    return parts;
}

// Chinese is settled before the table because its script depends on territory or modifier: zh_TW
// is traditional, zh_SG simplified, and a bare zh stays plain Chinese.
QXSystemLanguage QXLocale::SystemLanguage() {
    const Parts parts = Split(LocaleName());
    if (parts.m_Language == "zh") {
        const std::string& t = parts.m_Territory;
        if (t == "tw" || t == "hk" || t == "mo" || parts.m_Modifier == "hant") {
            return QXSystemLanguage::ChineseTraditional;
        }
        if (t == "cn" || t == "sg" || parts.m_Modifier == "hans") {
            return QXSystemLanguage::ChineseSimplified;
        }
        return QXSystemLanguage::Chinese;
    }
    for (const LanguageName& entry : kLanguages) {
        if (parts.m_Language == entry.m_Code) {
            return entry.m_Language;
        }
    }
    return QXSystemLanguage::Other;
}

std::string QXLocale::LanguageCode() {
    return Split(LocaleName()).m_Language;
}

std::string QXLocale::LanguageID() {
    const Parts parts = Split(LocaleName());
    std::string id = parts.m_Language;
    // Empty parts add no underscore, so "sr@latin" becomes "sr_latin".
    for (const std::string* part : {&parts.m_Territory, &parts.m_Modifier}) {
        if (!part->empty()) {
            id += '_';
            id += *part;
        }
    }
    return id;
}

std::string QXLocale::CountryCode() {
    return Split(LocaleName()).m_Territory;
}

std::string QXLocale::CurrencySymbol() {
    const std::string name = LocaleName();
    if (name.empty()) {
        return {};
    }
    // A locale object of our own, so the process-wide locale (number formats) stays as it is.
    const locale_t locale = ::newlocale(LC_MONETARY_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return {};
    }
    // Copied before freelocale, because the returned text belongs to the locale object. For en_US
    // it is "-$", which ends as "$".
    std::string symbol = ::nl_langinfo_l(CRNCYSTR, locale);
    ::freelocale(locale);
    // The first character only says where the symbol goes.
    return symbol.size() > 1 ? symbol.substr(1) : std::string();
}

std::string QXLocale::ThousandsSeparator() {
    // Numbers are drawn every frame while they count; the locale files are read
    // again only when the locale changes.
    static std::string ms_Name;
    static std::string ms_Separator;
    static bool ms_Read = false;
    std::string name = LocaleName();
    if (ms_Read && name == ms_Name) {
        return ms_Separator;
    }
    // Recorded before the lookup, so a locale that cannot be opened is remembered with "" and not
    // tried again on every call.
    ms_Read = true;
    ms_Name = std::move(name);
    ms_Separator.clear();
    if (ms_Name.empty()) {
        return ms_Separator;
    }
    const locale_t locale = ::newlocale(LC_NUMERIC_MASK, ms_Name.c_str(), static_cast<locale_t>(nullptr));
    if (locale != static_cast<locale_t>(nullptr)) {
        ms_Separator = ::nl_langinfo_l(THOUSEP, locale);
        ::freelocale(locale);
    }
    return ms_Separator;
}

// The offset is the one in force now, daylight saving included: 7200 seconds gives 2. tzset runs
// first because localtime_r need not look at TZ itself.
int QXLocale::UtcOffsetHours() {
    ::tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr) {
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff / 3600);
}
