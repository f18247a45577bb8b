/*
 * Checks what the game learns from its surroundings: locale names, UTC offset, language, region,
 * and facts about the device. Most tests set environment variables or engine values for a short
 * scope and compare what QXLocale and QXSystemInfo report. Language, quit handler and screen
 * density are state of the whole process, so the tests that change them put them back. The locale
 * read by InitLocale cannot be put back, which is why those tests fork a child process.
 */
#include "platform/system/QXLocale.h"
#include "platform/system/QXSystemInfo.h"

#include "engine/core/Screen.h"
#include "engine/gfx/GraphicsMemory.h"
#include "engine/io/Prefs.h"
#include "meta/prefs/QXPlayerPref.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDataDir.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using QXTag::TranslateType;

// The process's locale as the desktop reports it: LC_ALL wins over the others.
struct ScopedLocale {
    explicit ScopedLocale(const char* name) : m_All("LC_ALL", name) {}
    ScopedEnv m_Messages{"LC_MESSAGES", nullptr};
    // A Japanese LANG stands behind every case, so a test that wrongly passes over LC_ALL shows up
    // as Japanese.
    ScopedEnv m_Lang{"LANG", "ja_JP.UTF-8"};
    ScopedEnv m_All;
};

// The parts come back in lower case, without the codeset, and a hyphen separates as well as an
// underscore. A missing part is an empty string.
TEST(LocaleTest, NamesSplitIntoLanguageTerritoryAndModifier) {
    const QXLocale::Parts parts = QXLocale::Split("sr_RS.UTF-8@Latin");
    EXPECT_EQ(parts.m_Language, "sr");
    EXPECT_EQ(parts.m_Territory, "rs");
    EXPECT_EQ(parts.m_Modifier, "latin");
    EXPECT_EQ(QXLocale::Split("de").m_Territory, "");
    EXPECT_EQ(QXLocale::Split("pt-BR").m_Territory, "br");

    {
        ScopedLocale locale("ZH_tw.UTF-8");
        EXPECT_EQ(QXLocale::LanguageCode(), "zh");
        EXPECT_EQ(QXLocale::LanguageID(), "zh_tw");
        EXPECT_EQ(QXLocale::CountryCode(), "tw");
    }
    {
        // An empty LC_ALL does not count; LANG decides then.
        ScopedLocale locale("");
        EXPECT_EQ(QXLocale::LocaleName(), "ja_JP.UTF-8");
    }
    {
        ScopedLocale missing("xx_XX.UTF-8");
        EXPECT_EQ(QXLocale::ThousandsSeparator(), "") << "a locale that is not installed";
    }
    // The C locale says nothing about a user's language or country, so it counts as no locale even
    // with a codeset attached.
    ScopedLocale posix("C.UTF-8");
    EXPECT_EQ(QXLocale::LocaleName(), "");
    EXPECT_EQ(QXLocale::CurrencySymbol(), "");
    EXPECT_EQ(QXLocale::ThousandsSeparator(), "");
}

// POSIX zone strings count west as positive, so "IST-5:30" lies 5:30 ahead of UTC and gives 5.
// "NST+3:30" lies 3:30 behind and gives -3, where rounding down would give -4.
TEST(LocaleTest, UtcOffsetHoursTruncateTowardZero) {
    const std::pair<const char*, int> zones[] = {
        {"UTC0", 0}, {"IST-5:30", 5}, {"NST+3:30", -3}, {"XYZ+11", -11}};
    for (const auto& [zone, hours] : zones) {
        ScopedEnv tz("TZ", zone);
        EXPECT_EQ(QXLocale::UtcOffsetHours(), hours) << zone;
    }
    ::tzset();
}

TEST(SystemInfoTest, DetectedLanguageFromTheLocale) {
    // Chinese is split by script: Taiwan, Hong Kong or a "hant" modifier give the traditional one,
    // and the other listed forms the simplified one. Other languages ignore the territory, so
    // pt_PT maps to PT_BR. Max_Count means that no supported language was found.
    const std::pair<const char*, TranslateType> cases[] = {
        {"ko_KR.UTF-8", TranslateType::KOR},
        {"en_GB.UTF-8", TranslateType::ENG},
        {"pt_PT", TranslateType::PT_BR},
        {"es_MX.UTF-8", TranslateType::ES},
        {"zh_TW.UTF-8", TranslateType::ZH_HANT},
        {"zh_HK", TranslateType::ZH_HANT},
        {"ZH_tw", TranslateType::ZH_HANT},
        {"zh_CN.GB2312", TranslateType::ZH_HANS},
        {"zh_MY", TranslateType::ZH_HANS},
        {"zh", TranslateType::ZH_HANS},
        {"zh_MY@hant", TranslateType::ZH_HANT},
        {"hi_IN", TranslateType::HI},
        {"vi_VN", TranslateType::VI},
        {"ar_EG.UTF-8", TranslateType::Max_Count},
        {"fil_PH", TranslateType::Max_Count},
        {"C", TranslateType::Max_Count},
        {"POSIX", TranslateType::Max_Count},
    };
    for (const auto& [name, language] : cases) {
        ScopedLocale locale(name);
        EXPECT_EQ(QXSystemInfo::DetectTranslateType(), language) << name;
    }
}

class TranslateTypeTest : public TempDataDirTest {
protected:
    void TearDown() override {
        // The language is static state, so it goes back to Korean for the tests that follow.
        QXSystemInfo::TranslateType(TranslateType::KOR);
        TempDataDirTest::TearDown();
    }
};

// A stored value wins over the German locale, even one that names no language, so code that reads
// the language must expect values outside the enum.
TEST_F(TranslateTypeTest, StoredLanguageIsTakenUnchangedEvenOutOfRange) {
    for (const int stored : {40, 13, -2}) {
        Module::QXPlayerPref::SetInt("VorlaTranslate1", stored);
        ScopedLocale locale("de_DE.UTF-8");
        QXSystemInfo::LoadTranslateType();
        EXPECT_EQ(static_cast<int>(QXSystemInfo::GetTranslateType()), stored);
    }
    // Names index a table: out-of-range languages get the Korean name instead of a stray read.
    QXSystemInfo::TranslateType(static_cast<TranslateType>(40));
    EXPECT_EQ(QXSystemInfo::GetCurrentTranslateTypeName(), "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4");
}

TEST_F(TranslateTypeTest, DetectedLanguageIsStoredAndNoneFallsBackToEnglishUnstored) {
    {
        ScopedLocale locale("ar_EG.UTF-8");
        QXSystemInfo::LoadTranslateType();
        EXPECT_EQ(QXSystemInfo::GetTranslateType(), TranslateType::ENG);
        // The fallback is not stored, so a later start can detect the language again.
        EXPECT_FALSE(Module::QXPlayerPref::HasKey("VorlaTranslate1"));
    }
    ScopedLocale locale("tr_TR.UTF-8");
    QXSystemInfo::LoadTranslateType();
    EXPECT_EQ(QXSystemInfo::GetTranslateType(), TranslateType::TR);
    // Reloading makes the next check depend on what was really saved, not on a value held in
    // memory.
    eng::Prefs::Reload();
    EXPECT_EQ(Module::QXPlayerPref::GetInt("VorlaTranslate1", -1), static_cast<int>(TranslateType::TR));

    // The plain setter changes the language without storing it.
    QXSystemInfo::TranslateType(TranslateType::FR);
    EXPECT_EQ(Module::QXPlayerPref::GetInt("VorlaTranslate1"), static_cast<int>(TranslateType::TR));
    // This setter, unlike the plain one above, also saves the choice.
    QXSystemInfo::SetTranslateType(TranslateType::FR);
    eng::Prefs::Reload();
    EXPECT_EQ(Module::QXPlayerPref::GetInt("VorlaTranslate1"), static_cast<int>(TranslateType::FR));
}

TEST(SystemInfoTest, QuittingReachesTheAttachedQuitOnly) {
    QXSystemInfo::QuitApplication(); // nothing attached: nothing happens
    int quits = 0;
    QXSystemInfo::SetApplicationQuit([&quits] { ++quits; });
    QXSystemInfo::QuitApplication();
    EXPECT_EQ(quits, 1);
    // Detaching the handler matters beyond the check, since it refers to a local variable of this
    // test.
    QXSystemInfo::SetApplicationQuit(nullptr);
    QXSystemInfo::QuitApplication();
    EXPECT_EQ(quits, 1);
}

TEST(SystemInfoTest, LanguageNames) {
    // Plain integers allow values outside the enum. Index 16 still has a name of its own, while 17
    // and -1 fall back to the name at index 0.
    const std::pair<int, const char*> names[] = {
        {0, "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"},
        {1, "English"},
        {2, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        // The simplified script's own name, not the traditional one's.
        {3, "\xE7\xAE\x80\xE4\xBD\x93\xE5\xAD\x97"},
        {4, "\xE7\xB9\x81\xE9\xAB\x94\xE5\xAD\x97"},
        // The language, not the country.
        {7, "espa\xC3\xB1"
            "ol"},
        {11, "ti\xE1\xBA\xBF"
             "ng Vi\xE1\xBB\x87t"},
        {16, "Filipino"},
        {17, "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"},
        {-1, "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"},
    };
    for (const auto& [language, name] : names) {
        EXPECT_EQ(QXSystemInfo::GetTranslateTypeName(static_cast<TranslateType>(language)), name) << language;
    }
}

TEST(SystemInfoTest, RegionTypesFromTwoAndThreeLetterCodes) {
    using Region = QXSystemInfo::RegionType;
    // Upper and lower case are treated alike. China's three-letter code is "chn", so "chi" is
    // unknown although the enum value is spelled that way. Unknown and empty codes give Max_Count.
    const std::pair<const char*, Region> cases[] = {
        {"jpn", Region::JPN},       {"JP", Region::JPN},  {"kr", Region::KOR},       {"KOR", Region::KOR},
        {"cn", Region::CHI},        {"chn", Region::CHI}, {"ae", Region::ARE},       {"are", Region::ARE},
        {"bhr", Region::BHR},       {"ph", Region::PHI},  {"xx", Region::Max_Count}, {"", Region::Max_Count},
        {"chi", Region::Max_Count},
    };
    for (const auto& [code, region] : cases) {
        EXPECT_EQ(QXSystemInfo::GetRegionType(code), region) << code;
    }
}

TEST(SystemInfoTest, GdprRegionCodes) {
    // The rule reaches past the EU to Norway, Iceland and Liechtenstein, and it includes the
    // United Kingdom. Switzerland is out, and "eu" is not a country code here.
    for (const char* code : {"de", "gb", "no", "is", "li", "ro"}) {
        EXPECT_TRUE(QXSystemInfo::IsGDPRRegionCode(code)) << code;
    }
    for (const char* code : {"", "us", "kr", "ch", "eu"}) {
        EXPECT_FALSE(QXSystemInfo::IsGDPRRegionCode(code)) << code;
    }
}

// InitLocale runs once per process, so it is checked in a child process of its own.
TEST(SystemInfoTest, LocaleIsReadOncePerProcess) {
    // The child inherits the parent's state, so this works as long as no test in the parent
    // process has called InitLocale before.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int failures = 0;
        {
            ScopedLocale locale("de_AT.UTF-8");
            QXSystemInfo::InitLocale();
        }
        // The Austrian locale is out of scope by now and an American one is set. A second
        // InitLocale must still leave "at" in place.
        ScopedLocale later("en_US.UTF-8");
        QXSystemInfo::InitLocale();
        // A failed expectation in the child would not reach the parent's results, so failures are
        // counted and returned as the exit status, with 0 meaning that all three checks held.
        failures += QXSystemInfo::GetTelephoneRegion() != "at";
        failures += QXSystemInfo::GetRegion() != "at";
        failures += !QXSystemInfo::IsGDPRRegion();
        ::_exit(failures);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SystemInfoTest, EmptyTelephoneRegionIsNeverGdpr) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The C locale has no territory, so the telephone region stays empty, and an empty region
        // must not count as one under GDPR.
        ScopedLocale locale("C");
        QXSystemInfo::InitLocale();
        ::_exit(QXSystemInfo::IsGDPRRegion() || !QXSystemInfo::GetTelephoneRegion().empty() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Reports print these values, so each needs some content even where the platform offers none; the
// installer is then "unknown".
TEST(SystemInfoTest, DeviceFactsForReportsAreNeverEmpty) {
    EXPECT_EQ(QXSystemInfo::GetInstallerName(), "unknown");
    EXPECT_FALSE(QXSystemInfo::GetDeviceModel().empty());
    EXPECT_FALSE(QXSystemInfo::GetOperatingSystem().empty());
    EXPECT_FALSE(QXSystemInfo::GetProcessorType().empty());
    EXPECT_FALSE(QXSystemInfo::GetApplicationVersion().empty());
    EXPECT_FALSE(QXSystemInfo::GetInstallModeName().empty());
    EXPECT_GT(QXSystemInfo::GetSystemMemorySize(), 0);
    EXPECT_EQ(QXSystemInfo::GetReferenceWidth(), 720);
    EXPECT_EQ(QXSystemInfo::GetReferenceHeight(), 1280);
    EXPECT_GE(QXSystemInfo::GetProcessorCount(), 1);
}

TEST(SystemInfoTest, DpiScaleIsTheDensityOverThePhoneDesignDensity) {
    // The scale is the density divided by 160, so 96 dpi gives 0.6. Densities below 160 are not
    // raised to 1.
    const struct {
        float dpi;
        float scale;
    } cases[] = {{160.0f, 1.0f}, {320.0f, 2.0f}, {96.0f, 0.6f}, {480.0f, 3.0f}};
    for (const auto& c : cases) {
        eng::Screen::SetDpi(c.dpi);
        EXPECT_FLOAT_EQ(QXSystemInfo::GetDpiScale(), c.scale) << c.dpi;
    }
    // The density is shared by the whole process and would otherwise leak into later tests.
    eng::Screen::Reset();
}

TEST(SystemInfoTest, GraphicsMemoryIsTheEnginesMeasure) {
    eng::GraphicsMemory::SetSizeMB(768);
    EXPECT_EQ(QXSystemInfo::GetGraphicsMemorySize(), 768);
    eng::GraphicsMemory::SetSizeMB(-1);
}

} // namespace
