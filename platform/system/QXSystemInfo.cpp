/*
 * Answers questions about the device and holds the process-wide region and display language.
 * Device queries ask the system and fall back to a fixed value such as "unknown", 0 or 1 when it
 * gives no usable answer. InitLocale fills the telephone region, which the GDPR test reads, so it
 * has to run before that test. For the language, LoadTranslateType prefers the stored preference;
 * without one, DetectTranslateType tries the system language and then the locale codes, and
 * SetTranslateType stores what was found.
 */
#include "platform/system/QXSystemInfo.h"

#include "engine/core/Screen.h"
#include "engine/gfx/GraphicsMemory.h"
#include "meta/prefs/QXPlayerPref.h"
#include "platform/system/QXLocale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

using QXTag::TranslateType;

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The size must match the number of codes. A larger size would add empty entries, and an unknown
// region, which is "", would then count as a GDPR region.
constexpr std::array<std::string_view, 31> kGDPRCodes = {
    "ee", "be", "ie", "bg", "se", "gb", "sk", "li", "si", "pl", "es", "it", "hu", "gr", "cz", "is",
    "hr", "cy", "fr", "at", "mt", "lv", "de", "fi", "lu", "lt", "pt", "dk", "nl", "no", "ro"};

// Two- and three-letter country codes of each region, in RegionType order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 53> kRegionCodes = {{
    {"kr", "kor"}, {"jp", "jpn"}, {"cn", "chn"}, {"us", "usa"}, {"ph", "phl"}, {"in", "ind"}, {"ca", "can"},
    {"au", "aus"}, {"de", "deu"}, {"it", "ita"}, {"es", "esp"}, {"fr", "fra"}, {"pt", "prt"}, {"tr", "tur"},
    {"ru", "rus"}, {"hk", "hkg"}, {"tw", "twn"}, {"id", "idn"}, {"vn", "vnm"}, {"th", "tha"}, {"mn", "mng"},
    {"np", "npl"}, {"tl", "tls"}, {"la", "lao"}, {"my", "mys"}, {"mv", "mdv"}, {"mm", "mmr"}, {"bd", "bgd"},
    {"bt", "btn"}, {"bn", "brn"}, {"lk", "lka"}, {"sg", "sgp"}, {"kh", "khm"}, {"pk", "pak"}, {"af", "afg"},
    {"kg", "kgz"}, {"uz", "uzb"}, {"kz", "kaz"}, {"tm", "tkm"}, {"tj", "tjk"}, {"ir", "irn"}, {"iq", "irq"},
    {"kw", "kwt"}, {"sy", "syr"}, {"lb", "lbn"}, {"jo", "jor"}, {"il", "isr"}, {"sa", "sau"}, {"ye", "yem"},
    {"om", "omn"}, {"ae", "are"}, {"qa", "qat"}, {"bh", "bhr"},
}};

// The languages' own names, in TranslateType order.
constexpr std::array<std::string_view, 17> kLanguageNames = {
    "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", // KOR
    "English",                              // ENG
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", // JPN
    "\xE7\xAE\x80\xE4\xBD\x93\xE5\xAD\x97", // ZH_HANS
    "\xE7\xB9\x81\xE9\xAB\x94\xE5\xAD\x97", // ZH_HANT
    "Deutsch",                              // DE
    "italiano",                             // IT
    "espa\xC3\xB1"
    "ol", // ES
    "fran\xC3\xA7"
    "ais",              // FR
    "Bahasa Indonesia", // ID
    "portugu\xC3\xAA"
    "s", // PT_BR
    "ti\xE1\xBA\xBF"
    "ng Vi\xE1\xBB\x87t", // VI
    "T\xC3\xBCrk\xC3\xA7"
    "e",                                                                                         // TR
    "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2",      // TH
    "\xD1\x80\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9 \xD1\x8F\xD0\xB7\xD1\x8B\xD0\xBA", // RU
    "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80",                  // HI
    "Filipino",                                                                                  // PHI
};

// Portuguese gives PT_BR whatever the territory, since SystemLanguage does not tell the two apart.
std::optional<TranslateType> FromSystemLanguage(QXSystemLanguage language) {
    switch (language) {
    case QXSystemLanguage::English:
        return TranslateType::ENG;
    case QXSystemLanguage::French:
        return TranslateType::FR;
    case QXSystemLanguage::German:
        return TranslateType::DE;
    case QXSystemLanguage::Indonesian:
        return TranslateType::ID;
    case QXSystemLanguage::Italian:
        return TranslateType::IT;
    case QXSystemLanguage::Japanese:
        return TranslateType::JPN;
    case QXSystemLanguage::Korean:
        return TranslateType::KOR;
    case QXSystemLanguage::Portuguese:
        return TranslateType::PT_BR;
    case QXSystemLanguage::Russian:
        return TranslateType::RU;
    case QXSystemLanguage::Spanish:
        return TranslateType::ES;
    case QXSystemLanguage::Thai:
        return TranslateType::TH;
    case QXSystemLanguage::Turkish:
        return TranslateType::TR;
    case QXSystemLanguage::Vietnamese:
        return TranslateType::VI;
    case QXSystemLanguage::ChineseSimplified:
        return TranslateType::ZH_HANS;
    case QXSystemLanguage::ChineseTraditional:
        return TranslateType::ZH_HANT;
    // Plain Chinese does not say which script to use, so it gives no answer here and
    // FromLanguageCode decides from the id.
    case QXSystemLanguage::Other:
    case QXSystemLanguage::Chinese:
    case QXSystemLanguage::MaxCount:
        break;
    }
    return std::nullopt;
}

// Second try for what FromSystemLanguage leaves open. Hindi is such a case: QXSystemLanguage has
// no value for it, so "hi" arrives as Other and gets HI from this table. Max_Count means no match.
TranslateType FromLanguageCode(const std::string& code, const std::string& id) {
    static constexpr std::pair<std::string_view, TranslateType> kCodes[] = {
        {"ko_kr", TranslateType::KOR}, {"ko", TranslateType::KOR},    {"en", TranslateType::ENG},
        {"en_us", TranslateType::ENG}, {"en_gn", TranslateType::ENG}, {"ja", TranslateType::JPN},
        {"de", TranslateType::DE},     {"it", TranslateType::IT},     {"es", TranslateType::ES},
        {"fr", TranslateType::FR},     {"id", TranslateType::ID},     {"pt", TranslateType::PT_BR},
        {"vi", TranslateType::VI},     {"tr", TranslateType::TR},     {"th", TranslateType::TH},
        {"ru", TranslateType::RU},     {"hi", TranslateType::HI},
    };
    for (const auto& [name, language] : kCodes) {
        if (code == name) {
            return language;
        }
    }
    // The code alone does not show the script, so the id is searched. The locale "zh-Hant" is
    // split with "hant" as its territory, SystemLanguage calls it plain Chinese, and the id
    // "zh_hant" gives ZH_HANT here. A bare "zh" falls to ZH_HANS.
    if (code == "zh") {
        return id.find("zh_hant") != std::string::npos || id.find("zh_tw") != std::string::npos
                   ? TranslateType::ZH_HANT
                   : TranslateType::ZH_HANS;
    }
    return TranslateType::Max_Count;
}

// The value of the first "key<separator>value" line of a system file, trimmed of
// blanks and quotes; "" when the file or the key is missing.
std::string ReadSystemValue(const char* path, std::string_view key, char separator) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // The first separator divides the line, so later ones stay part of the value.
        const size_t at = line.find(separator);
        if (at == std::string::npos) {
            continue;
        }
        std::string_view name = std::string_view(line).substr(0, at);
        // /proc/cpuinfo pads its keys with tabs before the colon; untrimmed, "model name" would
        // not compare equal.
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) {
            name.remove_suffix(1);
        }
        if (name != key) {
            continue;
        }
        std::string_view value = std::string_view(line).substr(at + 1);
        // Blanks and quotes go in any mixture from both ends. A value made of nothing else becomes
        // "", which the callers treat like a missing key.
        while (!value.empty() &&
               (std::isspace(static_cast<unsigned char>(value.front())) || value.front() == '"')) {
            value.remove_prefix(1);
        }
        while (!value.empty() &&
               (std::isspace(static_cast<unsigned char>(value.back())) || value.back() == '"')) {
            value.remove_suffix(1);
        }
        return std::string(value);
    }
    return {};
}

// A static inside a function gives QuitApplication and SetApplicationQuit the same handler, and it
// is built on first use, whatever the order in which other static objects start up.
std::function<void()>& ApplicationQuit() {
    static std::function<void()> quit;
    return quit;
}

} // namespace

std::string QXSystemInfo::GetInstallerName() {
    // A desktop build is not installed by a store package.
    return "unknown";
}

std::string QXSystemInfo::GetApplicationVersion() {
    return "1.0.0";
}

std::string QXSystemInfo::GetInstallModeName() {
    return IsDebugBuild() ? "DeveloperBuild" : "Unknown";
}

// Joins system and machine name, as in "Linux x86_64".
std::string QXSystemInfo::GetDeviceModel() {
    utsname name{};
    if (::uname(&name) != 0 || name.sysname[0] == '\0') {
        return "unknown";
    }
    std::string model = name.sysname;
    model += ' ';
    model += name.machine;
    return model;
}

// Gives text such as "Linux 6.1.0 (Name 12)". The two halves are independent: when uname fails,
// the distribution still follows "unknown", and without a distribution the brackets are left out.
std::string QXSystemInfo::GetOperatingSystem() {
    // Read once: the files are slow to read and do not change while the game runs.
    static const std::string text = [] {
        utsname name{};
        std::string os = ::uname(&name) == 0 && name.sysname[0] != '\0'
                             ? std::string(name.sysname) + ' ' + name.release
                             : std::string("unknown");
        if (const std::string distribution = ReadSystemValue("/etc/os-release", "PRETTY_NAME", '=');
            !distribution.empty()) {
            os += " (" + distribution + ')';
        }
        return os;
    }();
    return text;
}

// The lambda runs on the first call and its result is kept. Many ARM kernels list no "model name",
// so the machine type, such as "aarch64", steps in there.
std::string QXSystemInfo::GetProcessorType() {
    static const std::string text = [] {
        if (std::string model = ReadSystemValue("/proc/cpuinfo", "model name", ':'); !model.empty()) {
            return model;
        }
        utsname name{};
        return ::uname(&name) == 0 && name.machine[0] != '\0' ? std::string(name.machine)
                                                              : std::string("unknown");
    }();
    return text;
}

int QXSystemInfo::GetProcessorCount() {
    // hardware_concurrency may return 0 when the count is not known; max keeps that from reaching
    // code that divides by it or starts that many workers.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int QXSystemInfo::GetGraphicsMemorySize() {
    return eng::GraphicsMemory::SizeMB();
}

float QXSystemInfo::GetDpiScale() {
    const float dpi = eng::Screen::Dpi();
    // A density of 320 gives 2.0. NaN, infinity, zero and negative values all count as unknown, so
    // a layout is not multiplied by them.
    return std::isfinite(dpi) && dpi > 0.0f ? dpi / 160.0f : 1.0f;
}

int QXSystemInfo::GetSystemMemorySize() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf reports failure as -1, so both factors are checked before they are multiplied.
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before the multiplication, because the byte count can exceed a 32-bit long: 4194304
    // pages of 4096 bytes are 17179869184 bytes, which gives 16384.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

// Decided when the program is compiled, so it cannot change at run time; GetInstallModeName
// follows it.
bool QXSystemInfo::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void QXSystemInfo::QuitApplication() {
    if (ApplicationQuit()) {
        // The first brackets fetch the handler, the second call it. The test above is needed
        // because calling an empty std::function throws.
        ApplicationQuit()();
    }
}

void QXSystemInfo::SetApplicationQuit(std::function<void()> quit) {
    ApplicationQuit() = std::move(quit);
}

// The flag is set once and not cleared, so a later change of the locale does not reach the
// telephone region. A locale without a territory leaves both regions empty.
void QXSystemInfo::InitLocale() {
    if (ms_LocaleReady) {
        return;
    }
    ms_LocaleReady = true;
    ms_TelephoneRegion = Lower(QXLocale::CountryCode());
    ms_Region = ms_TelephoneRegion;
}

std::string QXSystemInfo::GetRegion() {
    // An empty region is looked up again on each call, so this also works before InitLocale. The
    // telephone region is not filled here.
    if (ms_Region.empty()) {
        ms_Region = Lower(QXLocale::CountryCode());
    }
    return ms_Region;
}

bool QXSystemInfo::IsGDPRRegion() {
    // Uses the telephone region, not ms_Region. Before InitLocale it is empty, matches no code and
    // gives false.
    return IsGDPRRegionCode(ms_TelephoneRegion);
}

// Compares exactly and expects lower-case two-letter codes: "de" is found, "DE" and "deu" are not.
bool QXSystemInfo::IsGDPRRegionCode(std::string_view code) {
    for (const std::string_view gdpr : kGDPRCodes) {
        if (code == gdpr) {
            return true;
        }
    }
    return false;
}

QXSystemInfo::RegionType QXSystemInfo::GetRegionType(std::string_view code) {
    const std::string lower = Lower(code);
    for (size_t i = 0; i < kRegionCodes.size(); ++i) {
        if (!lower.empty() && (lower == kRegionCodes[i].first || lower == kRegionCodes[i].second)) {
            // The position in the table is the enum value, so the two must change together. "JPN"
            // is lowered to "jpn", matches entry 1 and gives RegionType::JPN.
            return static_cast<RegionType>(i);
        }
    }
    return RegionType::Max_Count;
}

// The system language goes first because it already settles the Chinese script by territory; the
// raw codes are consulted when it has no answer.
QXTag::TranslateType QXSystemInfo::DetectTranslateType() {
    if (const auto language = FromSystemLanguage(QXLocale::SystemLanguage())) {
        return *language;
    }
    return FromLanguageCode(Lower(QXLocale::LanguageCode()), Lower(QXLocale::LanguageID()));
}

void QXSystemInfo::LoadTranslateType() {
    if (Module::QXPlayerPref::HasKey(TranslateTypeKey)) {
        ms_TranslateType = static_cast<QXTag::TranslateType>(Module::QXPlayerPref::GetInt(TranslateTypeKey));
        return;
    }
    const QXTag::TranslateType detected = DetectTranslateType();
    if (detected == QXTag::TranslateType::Max_Count) {
        // Set directly, because SetTranslateType would create the key and HasKey would then skip
        // detection at the next start.
        ms_TranslateType = QXTag::TranslateType::ENG;
        return;
    }
    // From here on the key exists, so a later change of the system's language no longer changes
    // the display language.
    SetTranslateType(detected);
}

// Unlike the TranslateType setter, this also writes the preference that LoadTranslateType looks
// for first.
void QXSystemInfo::SetTranslateType(QXTag::TranslateType language) {
    ms_TranslateType = language;
    Module::QXPlayerPref::SetInt(TranslateTypeKey, static_cast<int>(language));
    Module::QXPlayerPref::Save();
}

std::string_view QXSystemInfo::GetTranslateTypeName(QXTag::TranslateType language) {
    // The check keeps the index inside the table, so a language added to the enum needs its name
    // added there too.
    return QXTag::IsValidLanguage(language) ? kLanguageNames[static_cast<size_t>(language)]
                                            : kLanguageNames[0];
}

std::string QXSystemInfo::GetLocaleLanguage() {
    return QXLocale::LanguageCode();
}

std::string QXSystemInfo::GetLocaleLanguageID() {
    return QXLocale::LanguageID();
}

std::string QXSystemInfo::GetCurrencySymbol() {
    return QXLocale::CurrencySymbol();
}
