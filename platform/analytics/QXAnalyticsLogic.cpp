/*
 * Turns hint and stage figures into parameter lists and hands them to QXAnalytics::LogEvent. For a
 * stage result, the field type and outcome first choose the event name, and then the figures are
 * written as text. The star reward and the remaining hints are not passed in but looked up from
 * single instances, falling back to zero when those are absent. The order of each list is the
 * order in which the sinks receive the parameters.
 */
#include "platform/analytics/QXAnalyticsLogic.h"

#include "app/single/SGT.h"
#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataManager.h"
#include "platform/analytics/QXAnalytics.h"
#include "platform/analytics/QXAnalyticsDefines.h"

namespace {

// Keeps the input order and any duplicates, without spaces: 3, 12 and 3 give "3,12,3", and an
// empty list gives an empty text.
std::string JoinIds(const std::vector<int32_t>& ids) {
    std::string text;
    for (const int32_t id : ids) {
        // The text is empty only before the first id, as every number adds at least one character,
        // so no comma leads or trails.
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(id);
    }
    return text;
}

int32_t ClearRewardStar(QXFieldType fieldType) {
    const QXContentsCommonCategory* common = Module::SGT<QXContentsCommonCategory>::Instance();
    if (common == nullptr) {
        return 0;
    }
    switch (fieldType) {
    case QXFieldType::Normal:
        return common->NormalClearRewardStar;
    case QXFieldType::Hard:
        return common->HardClearRewardStar;
    // Daily and DailyRandom share one reward, and any other type gets it too.
    default:
        return common->DailyClearRewardStar;
    }
}

int32_t RemainHintCount() {
    const QXUserDataManager* manager = Module::SGT<QXUserDataManager>::Instance();
    // A missing manager and a missing account both count as zero hints, which in the log looks the
    // same as a player who has none left.
    const QXAccountData* account = manager != nullptr ? manager->Get<QXAccountData>() : nullptr;
    return account != nullptr ? account->GetHintCount() : 0;
}

// The returned view points at a string literal, so it stays valid after the call.
std::string_view StageResultEvent(QXFieldType fieldType, bool cleared) {
    using namespace QXAnalyticsDefines;
    switch (fieldType) {
    case QXFieldType::Normal:
        return cleared ? ClearStage_Normal : FailedStage_Normal;
    case QXFieldType::Hard:
        return cleared ? ClearStage_Hard : FailedStage_Hard;
    case QXFieldType::Daily:
        return cleared ? ClearStage_Daily : FailedStage_Daily;
    case QXFieldType::DailyRandom:
        return cleared ? ClearStage_DailyRandom : FailedStage_DailyRandom;
    default:
        // The empty name tells LogStageResult to send nothing for a type without stage events.
        return {};
    }
}

} // namespace

// The sign does not count as a digit: -42 with 4 digits becomes "42", then "0042", then "-0042".
std::string QXAnalyticsLogic::Padded(int64_t value, int digits) {
    // -value would overflow at the smallest int64; the sign is taken off the text instead.
    std::string text = std::to_string(value);
    const bool negative = value < 0;
    if (negative) {
        text.erase(0, 1);
    }
    // A longer number is kept whole, so 12345 with 4 digits stays "12345". The test also keeps the
    // unsigned subtraction below from wrapping around.
    if (static_cast<int>(text.size()) < digits) {
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    }
    if (negative) {
        text.insert(0, 1, '-');
    }
    return text;
}

void QXAnalyticsLogic::LogHintEarned(int32_t rewardAmount, int32_t totalAmount, std::string_view place,
                                     int32_t fieldLevel) {
    // Amounts take six digits and the level four, so 7 is sent as "000007". Equal widths let
    // non-negative values sort correctly as text.
    QXAnalytics::LogEvent(QXAnalyticsDefines::Item_Earn_Hint, {
                                                                  {"RewardAmount", Padded(rewardAmount, 6)},
                                                                  {"TotalAmount", Padded(totalAmount, 6)},
                                                                  {"Place", std::string(place)},
                                                                  {"FieldLevel", Padded(fieldLevel, 4)},
                                                              });
}

void QXAnalyticsLogic::LogHintUsed(int32_t usedAmount, int32_t totalAmount, std::string_view place,
                                   int32_t fieldLevel) {
    // Has the same layout as the earned event except for the first key, which is UseAmount here.
    QXAnalytics::LogEvent(QXAnalyticsDefines::Item_Use_Hint, {
                                                                 {"UseAmount", Padded(usedAmount, 6)},
                                                                 {"TotalAmount", Padded(totalAmount, 6)},
                                                                 {"Place", std::string(place)},
                                                                 {"FieldLevel", Padded(fieldLevel, 4)},
                                                             });
}

void QXAnalyticsLogic::LogStageResult(QXFieldType fieldType, bool cleared, int32_t fieldLevel,
                                      int32_t moveCount, int32_t rotateCount, int32_t playSeconds,
                                      int32_t hintsUsed, int32_t firstMatchedTileId,
                                      const std::vector<int32_t>& mostMovedTileIds,
                                      const std::vector<int32_t>& mostRotatedTileIds) {
    const std::string_view name = StageResultEvent(fieldType, cleared);
    if (name.empty()) {
        return;
    }
    // Only the level is padded; the counts are plain decimals. A failed stage reports a RewardStar
    // of 0. RemainHintCount is read at this moment, so hints spent in the stage must already be
    // taken off the account for the figure to reflect them.
    QXAnalytics::LogEvent(name, {
                                    {"FieldLevel", Padded(fieldLevel, 4)},
                                    {"TotalMoveCount", std::to_string(moveCount)},
                                    {"TotalRotateCount", std::to_string(rotateCount)},
                                    {"PlayTimeSec", std::to_string(playSeconds)},
                                    {"UseHintCount", std::to_string(hintsUsed)},
                                    {"RemainHintCount", std::to_string(RemainHintCount())},
                                    {"RewardStar", std::to_string(cleared ? ClearRewardStar(fieldType) : 0)},
                                    {"FirstMatchBlockID", std::to_string(firstMatchedTileId)},
                                    {"BestMoveBlockIDs", JoinIds(mostMovedTileIds)},
                                    {"BestRotateBlockIDs", JoinIds(mostRotatedTileIds)},
                                });
}
