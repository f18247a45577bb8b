#pragma once

#include <string>

// Named on/off flags in the preference store. Every setter flushes the store.
class QXPlayerPrefLogic {
public:
    static constexpr const char* IngameNewObjectKey = "ShowIngameNewObjectKey";
    static constexpr const char* DeveloperModeKey = "AAC0-ET45-468E-A7F7-9543";
    static constexpr const char* SpareFlagKey = "8AC0-FT45-4681-37F7-9543";
    static constexpr const char* IntersAdsShowKey = "IntersAdsShow";
    // The marks that ClearIngameNewObjectMarks removes: levels 1 to this one.
    static constexpr int ClearedNewObjectLevels = 2000;

    static std::string IngameNewObjectKeyOf(int level);
    static bool IsIngameNewObjectUnseen(int level);
    static void MarkIngameNewObjectSeen(int level);
    static void ClearIngameNewObjectMarks();

    static bool IsDeveloperMode();
    static void SetDeveloperMode(bool on);
    static void ClearDeveloperMode();

    static bool IsSpareFlagOn();
    static void SetSpareFlag(bool on);
    static void ClearSpareFlag();

    static bool IsIntersAdsShown();
    static void MarkIntersAdsShown();

    // Developer mode and the spare flag off (each flushed), the interstitial mark 0
    // without a flush of its own; the new-object marks stay.
    static void ResetFlags();
};
