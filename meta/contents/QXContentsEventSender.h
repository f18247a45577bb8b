/*
 * Declares the calls through which game code asks for logins, stage entries and clears, hints,
 * purchases and park changes. All methods are static and return void, so no object is needed and
 * the outcome arrives through the callback, which is the last parameter throughout. A callback may
 * run before the next statement of the caller, so anything it relies on must be set up before the
 * call is made.
 */
#pragma once

#include "meta/category/QXFieldType.h"
#include "meta/contents/QXContentsEventCallback.h"
#include "meta/contents/QXContentsEventEnums.h"

#include <cstdint>
#include <string>

// The one way to send a contents event: each call builds the request, and the
// answer has reached the callback before the call returns.
class QXContentsEventSender {
public:
    static void Login(const QXContentsEventCallback& callback);
    static void CreateAccount(const QXContentsEventCallback& callback);
    static void UpdateDailyContents(const QXContentsEventCallback& callback);
    // Set isAds when the reward came through an ad; it leads to a different label in the hint log.
    static void DailyReward(QXDailyRewardType type, bool isAds, int32_t fieldLevel,
                            const QXContentsEventCallback& callback);
    static void StartTutorial(uint32_t tutorialUid, const QXContentsEventCallback& callback);
    static void ClearTutorial(uint32_t tutorialUid, const QXContentsEventCallback& callback);
    static void EnterNormalStage(int32_t fieldLevel, const QXContentsEventCallback& callback);
    // The time is in seconds, not milliseconds.
    static void ClearNormalStage(int32_t fieldLevel, float playingTimeSec,
                                 const QXContentsEventCallback& callback);
    static void EnterHardStage(int32_t fieldLevel, const QXContentsEventCallback& callback);
    static void ClearHardStage(int32_t fieldLevel, const QXContentsEventCallback& callback);
    static void UseHint(QXFieldType fieldType, int32_t fieldLevel, const QXContentsEventCallback& callback);
    // The stage to play is described by the answer, which carries both a level and a field type.
    static void EnterDailyStage(int32_t fieldLevel, const QXContentsEventCallback& callback);
    static void ClearDailyStage(int32_t fieldLevel, const QXContentsEventCallback& callback);
    static void GetCashShopItemList(const QXContentsEventCallback& callback);
    // shopUid comes before shopItemUid, and signature before payloadJson; the compiler cannot tell
    // either pair apart.
    static void BuyCashItem(const std::string& productId, const std::string& receipt, int32_t productType,
                            uint32_t shopUid, uint32_t shopItemUid, const std::string& signature,
                            const std::string& payloadJson, const QXContentsEventCallback& callback);
    // Takes a single shopItemId, not the shop and item pair that BuyCashItem needs.
    static void RestoreCashItem(uint32_t shopItemId, const std::string& receipt,
                                const QXContentsEventCallback& callback);
    static void RotateTile(int32_t tileId, const QXContentsEventCallback& callback);
    // The destination cell is given as x, then y, after both regions.
    static void SwipeTile(int32_t tileId, QXMyParkCellRegionType source, QXMyParkCellRegionType destination,
                          int32_t destinationX, int32_t destinationY,
                          const QXContentsEventCallback& callback);
    static void BuyFloor(int32_t x, int32_t y, const QXContentsEventCallback& callback);
    static void BuyTile(QXMyParkBuyTileType type, const QXContentsEventCallback& callback);
    static void AddNpcLikesCount(const QXContentsEventCallback& callback);
    static void AddNpcLikesScore(const QXContentsEventCallback& callback);
    // Both values must be passed even for a type that needs neither, as there are no default
    // arguments.
    static void CheatKey(ContentsCheatKeyType type, uint32_t value01, uint32_t value02,
                         const QXContentsEventCallback& callback);
};
