/*
 * Numbers the popup types from 0 without gaps, so that a value can index an array of MaxCount
 * slots, as the factory's path table does.
 */
#pragma once

// Every kind of popup the game opens.
enum class QXPopupType {
    None = 0,
    AppEvaluateRequest = 1,
    CashShopGetResult = 2,
    Cheat = 3,
    Common = 4,
    CommonAutoHide = 5,
    DailyReward = 6,
    Error = 7,
    GDPR = 8,
    GoldShop = 9,
    IngamePause = 10,
    LevelClear = 11,
    NewBlockIndicator = 12,
    OpenHardMode = 13,
    SelectLanguageConfirm = 14,
    SelectLanguageList = 15,
    Setting = 16,
    Terms = 17,
    MaxCount = 18
};
