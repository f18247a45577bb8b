/*
 * Keeps on/off flags as integers, read through IsExactlyOne and mostly written through
 * StoreAndFlush. The new-object marks have one key per level, while the other flags have one fixed
 * key each.
 */
#include "meta/prefs/QXPlayerPrefLogic.h"

#include "meta/prefs/QXPlayerPref.h"

namespace {

using Module::QXPlayerPref;

// Only exactly 1 counts as on: any other stored value reads as off.
bool IsExactlyOne(const std::string& key) {
    return QXPlayerPref::GetInt(key) == 1;
}

void StoreAndFlush(const std::string& key, int value) {
    QXPlayerPref::SetInt(key, value);
    QXPlayerPref::Save();
}

} // namespace

// Level 12 gives ShowIngameNewObjectKey_12. Reading, marking and clearing share this form, so
// changing it would orphan marks already stored.
std::string QXPlayerPrefLogic::IngameNewObjectKeyOf(int level) {
    std::string key = IngameNewObjectKey;
    key += '_';
    key += std::to_string(level);
    return key;
}

// The stored mark means seen, so the test is negated: only a stored 1 makes this false.
bool QXPlayerPrefLogic::IsIngameNewObjectUnseen(int level) {
    return !IsExactlyOne(IngameNewObjectKeyOf(level));
}

void QXPlayerPrefLogic::MarkIngameNewObjectSeen(int level) {
    StoreAndFlush(IngameNewObjectKeyOf(level), 1);
}

void QXPlayerPrefLogic::ClearIngameNewObjectMarks() {
    // Both ends are included, so levels 1 and 2000 are cleared and a mark for level 2001 stays.
    // The single flush after the loop covers all the deletions.
    for (int level = 1; level <= ClearedNewObjectLevels; ++level) {
        QXPlayerPref::DeleteKey(IngameNewObjectKeyOf(level));
    }
    QXPlayerPref::Save();
}

bool QXPlayerPrefLogic::IsDeveloperMode() {
    return IsExactlyOne(DeveloperModeKey);
}

void QXPlayerPrefLogic::SetDeveloperMode(bool on) {
    StoreAndFlush(DeveloperModeKey, on ? 1 : 0);
}

void QXPlayerPrefLogic::ClearDeveloperMode() {
    SetDeveloperMode(false);
}

bool QXPlayerPrefLogic::IsSpareFlagOn() {
    return IsExactlyOne(SpareFlagKey);
}

void QXPlayerPrefLogic::SetSpareFlag(bool on) {
    StoreAndFlush(SpareFlagKey, on ? 1 : 0);
}

void QXPlayerPrefLogic::ClearSpareFlag() {
    SetSpareFlag(false);
}

bool QXPlayerPrefLogic::IsIntersAdsShown() {
    return IsExactlyOne(IntersAdsShowKey);
}

void QXPlayerPrefLogic::MarkIntersAdsShown() {
    StoreAndFlush(IntersAdsShowKey, 1);
}

void QXPlayerPrefLogic::ResetFlags() {
    SetDeveloperMode(false);
    SetSpareFlag(false);
    // This comes after the last flush, so a caller that needs the 0 flushed at once has to call
    // QXPlayerPref::Save.
    QXPlayerPref::SetInt(IntersAdsShowKey, 0);
}
