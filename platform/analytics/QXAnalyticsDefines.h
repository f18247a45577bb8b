/*
 * Gives analytics event names and a few related values one shared spelling, so that the code
 * sending them does not repeat the text. QXAnalyticsLogic picks the hint names directly and the
 * clear and failed names by field type and outcome. The names are views of string literals, so
 * they can be kept without owning or copying anything.
 */
#pragma once

#include <string_view>

namespace QXAnalyticsDefines {

inline constexpr std::string_view NoCommandDataText = "nodata";
inline constexpr std::string_view OverflowDataText = "overflow";
inline constexpr int MaxReplayCommandCount = 300;
inline constexpr std::string_view CreateVersion = "CreateVersion";
// The logged text differs from the constant's name. It is the text that reaches the log, so
// changing it splits the event from entries already written.
inline constexpr std::string_view Item_Earn_Hint = "itemern_Hint";
inline constexpr std::string_view Item_Use_Hint = "itemuse_Hint";
// Each field type has its own prefix, ended by an underscore. A search for lvld_ therefore finds
// the daily events without the lvldr_ ones.
inline constexpr std::string_view EnterStage_Normal = "lvln_EnterStage";
inline constexpr std::string_view ClearStage_Normal = "lvln_ClearStage";
inline constexpr std::string_view FailedStage_Normal = "lvln_FailedStage";
inline constexpr std::string_view EnterStage_Hard = "lvlh_EnterStage";
inline constexpr std::string_view ClearStage_Hard = "lvlh_ClearStage";
inline constexpr std::string_view FailedStage_Hard = "lvlh_FailedStage";
inline constexpr std::string_view EnterStage_Daily = "lvld_EnterStage";
inline constexpr std::string_view ClearStage_Daily = "lvld_ClearStage";
inline constexpr std::string_view FailedStage_Daily = "lvld_FailedStage";
inline constexpr std::string_view EnterStage_DailyRandom = "lvldr_EnterStage";
inline constexpr std::string_view ClearStage_DailyRandom = "lvldr_ClearStage";
inline constexpr std::string_view FailedStage_DailyRandom = "lvldr_FailedStage";
inline constexpr std::string_view Login = "usr_Login";
inline constexpr std::string_view CreateGuest = "usr_CreateGuest";
inline constexpr std::string_view BuyPurchase = "chk_BuyPurchase";
inline constexpr std::string_view ShowRewardAds = "chk_ShowRewardAds";
inline constexpr std::string_view AdsException = "dev_AdsException";
inline constexpr std::string_view AdsFailedToShow = "dev_AdsFailedToShow";
inline constexpr std::string_view AdsAlreadyLoaded = "dev_AdsAlreadyLoaded";
inline constexpr std::string_view ADFinishInCoroutine = "dev_ADFinishInCoroutine";
inline constexpr std::string_view ByProductFailed = "dev_ByProductFailed";
inline constexpr std::string_view SaveLocalDataError = "dev_SaveLocalDataError";
inline constexpr std::string_view LoadLocalDataError = "dev_LoadLocalDataError";

} // namespace QXAnalyticsDefines
