/*
 * Answers progress questions by comparing the account's values with the last levels of the tag
 * data and with the contents table. Singletons are looked up again on each call, and a missing one
 * is replaced by a fallback value. Hard levels have one limit more than normal ones: the level
 * that the save records open.
 */
#include "meta/user/QXUserDataLogic.h"

#include "app/single/SGT.h"
#include "app/time/QXTime.h"
#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/save/QXLocalDB.h"
#include "meta/save/QXLocalDataLogic.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataManager.h"
#include "tagdata/game/QXTagDataLogic.h"

#include <algorithm>

namespace {

// Without user data every question is asked of an empty account.
const QXAccountData& Account() {
    // Static, so the reference handed out stays valid after the call; its progress is all zero.
    static const QXAccountData empty;
    const QXUserDataManager* manager = Module::SGT<QXUserDataManager>::Instance();
    const QXAccountData* account = manager != nullptr ? manager->Get<QXAccountData>() : nullptr;
    return account != nullptr ? *account : empty;
}

} // namespace

int32_t QXUserDataLogic::GetBestClearNormalLevel() {
    return Account().GetBestClearNormalFieldLevel();
}

int32_t QXUserDataLogic::GetEnterableNormalLevel() {
    const int32_t best = GetBestClearNormalLevel();
    // With a last level of 100, a best of 99 gives 100, and a best of 100 stays at 100, which
    // makes HasNextNormalLevel false.
    return best < QXTag::QXTagDataLogic::GetLastNormalFieldLevel() ? best + 1 : best;
}

bool QXUserDataLogic::HasNextNormalLevel() {
    return GetBestClearNormalLevel() < GetEnterableNormalLevel();
}

bool QXUserDataLogic::IsAllNormalLevelsCleared() {
    return GetBestClearNormalLevel() >= QXTag::QXTagDataLogic::GetLastNormalFieldLevel();
}

int32_t QXUserDataLogic::GetBestClearHardLevel() {
    return Account().GetBestClearHardFieldLevel();
}

int32_t QXUserDataLogic::GetEnterableHardLevel() {
    // The smallest limit wins. With a best of 4, an open level of 3 and a last level of 50 the
    // result is 3, and HasNextHardLevel is false because 4 is not below 3.
    return std::min(
        {GetBestClearHardLevel() + 1, GetOpenHardLevel(), QXTag::QXTagDataLogic::GetLastHardFieldLevel()});
}

bool QXUserDataLogic::HasNextHardLevel() {
    return GetBestClearHardLevel() < GetEnterableHardLevel();
}

bool QXUserDataLogic::IsAllHardLevelsCleared() {
    return GetBestClearHardLevel() >= QXTag::QXTagDataLogic::GetLastHardFieldLevel();
}

int32_t QXUserDataLogic::GetStarCount() {
    return Account().GetStarCount();
}

bool QXUserDataLogic::IsDailyStageAvailable() {
    const QXContentsCommonCategory* common = Module::SGT<QXContentsCommonCategory>::Instance();
    const int32_t startLevel = common != nullptr ? common->DailyStageStartClearLevel : 1;
    const QXAccountData& account = Account();
    // Every condition must hold. The end second itself still counts as available, and one daily
    // clear is enough to close the stage.
    return account.GetBestClearNormalFieldLevel() >= startLevel && account.GetDailyFieldClearCount() <= 0 &&
           account.GetEnterDailyFieldLevel() >= 1 && account.GetEndDailyFieldTimeSec() != 0 &&
           account.GetEndDailyFieldTimeSec() >= QXTime::GetLocalSeconds();
}

int32_t QXUserDataLogic::GetOpenHardLevel() {
    const QXLocalDB* db = Module::SGT<QXLocalDB>::Instance();
    if (db == nullptr) {
        return 0;
    }
    const QXContentsCommonCategory* common = Module::SGT<QXContentsCommonCategory>::Instance();
    // Without the contents table both rule values are passed as 0.
    return QXLocalDataLogic::GetOpenHardLevel(*db, common != nullptr ? common->HardModeOpenLevel : 0,
                                              common != nullptr ? common->HardFieldNeedClearLevelPerHardLevel
                                                                : 0,
                                              QXTag::QXTagDataLogic::GetLastHardFieldLevel());
}
