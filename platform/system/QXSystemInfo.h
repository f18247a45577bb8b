#pragma once

#include "platform/system/QXBuildPlatform.h"
#include "platform/system/QXTagLoadType.h"
#include "tagdata/strings/TranslateType.h"

#include <functional>
#include <string>
#include <string_view>

// Process-wide facts and flags: start-up state, the display language with its
// detection and preference, the device's locale and region, and device queries.
class QXSystemInfo {
public:
    enum class RegionType {
        KOR = 0,
        JPN,
        CHI,
        USA,
        PHI,
        IND,
        CAN,
        AUS,
        DEU,
        ITA,
        ESP,
        FRA,
        PRT,
        TUR,
        RUS,
        HKG,
        TWN,
        IDN,
        VNM,
        THA,
        MNG,
        NPL,
        TLS,
        LAO,
        MYS,
        MDV,
        MMR,
        BGD,
        BTN,
        BRN,
        LKA,
        SGP,
        KHM,
        PAK,
        AFG,
        KGZ,
        UZB,
        KAZ,
        TKM,
        TJK,
        IRN,
        IRQ,
        KWT,
        SYR,
        LBN,
        JOR,
        ISR,
        SAU,
        YEM,
        OMN,
        ARE,
        QAT,
        BHR,
        Max_Count = 53
    };

    static constexpr const char* TranslateTypeKey = "VorlaTranslate1";
    static constexpr int ReferenceWidth = 720;
    static constexpr int ReferenceHeight = 1280;

    // The start-up guard: set by the first start-up object of the process.
    static inline bool m_Initialized = false;

    static bool GetSpareFlag() { return ms_SpareFlag; }
    static void SetSpareFlag(bool on) { ms_SpareFlag = on; }
    static QXTagLoadType GetTagLoadType() { return ms_TagLoadType; }
    static void SetTagLoadType(QXTagLoadType type) { ms_TagLoadType = type; }
    static bool IsBootCompleted() { return ms_BootCompleted; }
    static void SetBootCompleted(bool done) { ms_BootCompleted = done; }
    static int GetBuildVersion() { return ms_BuildVersion; }
    static void SetBuildVersion(int version) { ms_BuildVersion = version; }
    static bool IsToolMode() { return ms_ToolMode; }
    static void SetToolMode(bool on) { ms_ToolMode = on; }
    static int RegionTimeHour() { return ms_TimeZoneHour; }
    static void SetRegionTimeHour(int hours) { ms_TimeZoneHour = hours; }
    static const std::string& GetTelephoneRegion() { return ms_TelephoneRegion; }
    // The program runs Desktop; tests set Editor to reach the editor variants.
    static QXBuildPlatform GetBuildPlatform() { return ms_BuildPlatform; }
    static void SetBuildPlatform(QXBuildPlatform platform) { ms_BuildPlatform = platform; }

    // The display language; this setter does not store it.
    static QXTag::TranslateType TranslateType() { return ms_TranslateType; }
    static void TranslateType(QXTag::TranslateType language) { ms_TranslateType = language; }

    static std::string GetInstallerName();
    static std::string GetApplicationVersion();
    static std::string GetInstallModeName();
    static std::string GetDeviceModel();
    // The kernel and, when the system names itself, the distribution.
    static std::string GetOperatingSystem();
    // The processor's model name; the machine type when the system does not say.
    static std::string GetProcessorType();
    // Physical memory in megabytes; 0 when the system does not say.
    static int GetSystemMemorySize();
    // Memory for pictures in megabytes, as the engine measures it.
    static int GetGraphicsMemorySize();
    // Logical processors, at least 1.
    static int GetProcessorCount();
    // Screen dots per inch over the 160 a phone layout is designed at; 1 when the density is unknown.
    static float GetDpiScale();
    static bool IsEditor() { return false; }
    static bool IsDebugBuild();
    static int GetReferenceWidth() { return ReferenceWidth; }
    static int GetReferenceHeight() { return ReferenceHeight; }
    static int GetOSType() { return 0; }
    static bool IsAlwaysFalse() { return false; }
    // A desktop window has no task to send to the back.
    static void MoveTaskToBack() {}
    // Ends the app as the player's own quit would. Until the engine's quit is
    // attached nothing happens.
    static void QuitApplication();
    // An empty quit detaches it.
    static void SetApplicationQuit(std::function<void()> quit);

    // Once per process: the telephony country code, lower case, as telephone region and region.
    static void InitLocale();
    static std::string GetRegion();
    static bool IsGDPRRegion();
    static bool IsGDPRRegionCode(std::string_view code);
    static RegionType GetRegionType(std::string_view code);

    // Max_Count when the device's language is none of the game's.
    static QXTag::TranslateType DetectTranslateType();
    // The stored language when there is one, taken as stored; else the detected one
    // (then stored), else English (not stored, so detection runs again next time).
    static void LoadTranslateType();
    static void SetTranslateType(QXTag::TranslateType language);
    static QXTag::TranslateType GetTranslateType() { return ms_TranslateType; }
    // Any value outside the languages, a stored one included, has the Korean name.
    static std::string_view GetTranslateTypeName(QXTag::TranslateType language);
    static std::string_view GetCurrentTranslateTypeName() { return GetTranslateTypeName(ms_TranslateType); }

    static std::string GetLocaleLanguage();
    static std::string GetLocaleLanguageID();
    static std::string GetCurrencySymbol();

private:
    static inline bool ms_SpareFlag = false;
    static inline QXTagLoadType ms_TagLoadType = QXTagLoadType::Debug;
    static inline QXTag::TranslateType ms_TranslateType = QXTag::TranslateType::KOR;
    static inline bool ms_BootCompleted = false;
    static inline int ms_BuildVersion = 0;
    static inline bool ms_ToolMode = false;
    static inline bool ms_LocaleReady = false;
    static inline std::string ms_Region;
    static inline std::string ms_TelephoneRegion;
    static inline int ms_TimeZoneHour = 0;
    static inline QXBuildPlatform ms_BuildPlatform = QXBuildPlatform::Desktop;
};
