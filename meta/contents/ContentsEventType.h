/*
 * Numbers the contents events, and the number picks the handler for a request.
 */
#pragma once

#include <cstdint>

// Stored and compared as its number; the values never change.
enum class ContentsEventType : int32_t {
    None = 0,
    Login = 1,
    CreateAccount = 2,
    UpdateDailyContents = 3,
    DailyReward = 4,
    StartTutorial = 5,
    ClearTutorial = 6,
    EnterNormalStage = 7,
    ClearNormalStage = 8,
    EnterHardStage = 9,
    ClearHardStage = 10,
    EnterDailyStage = 11,
    ClearDailyStage = 12,
    UseHint = 13,
    GetCashShopItemList = 14,
    RestoreCashItem = 15,
    BuyCashItem = 16,
    // Values 17 to 22 have no case in QXContentsEventProcess::Dispatch, so requests with them get
    // no answer.
    RotateTile = 17,
    SwipeTile = 18,
    BuyFloor = 19,
    BuyTile = 20,
    AddNpcLikesCount = 21,
    AddNpcLikesScore = 22,
    CheatKey = 23,
};
