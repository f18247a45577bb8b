/*
 * Keeps the player's progress in plain fields behind getters and setters. The setters store what
 * they are given without a range check, so valid levels and counts are up to the callers.
 * Initialize, Release and ResetData all lead to the same Clear, so the object can be filled again
 * after any of them.
 */
#pragma once

#include "meta/user/QXUserBaseData.h"

#include <cstdint>
#include <string>

// The player's progress as the last contents answers reported it.
class QXAccountData : public QXUserBaseData {
public:
    enum class LastEnterType {
        None = 0,
        Lobby = 1,
        NormalStage = 2,
        HardStage = 3,
        DailyStage = 4,
        MaxCount = 5
    };

    void Initialize() override { Clear(); }
    void Release() override { Clear(); }
    void ResetData() override { Clear(); }

    const std::string& GetUserID() const { return UserID; }
    void SetUserID(std::string userId) { UserID = std::move(userId); }
    // False until an ID is set, and false again after Clear.
    bool HasUserId() const { return !UserID.empty(); }
    int32_t GetBestClearNormalFieldLevel() const { return BestClearNormalFieldLevel; }
    void SetBestClearNormalFieldLevel(int32_t level) { BestClearNormalFieldLevel = level; }
    int32_t GetBestClearHardFieldLevel() const { return BestClearHardFieldLevel; }
    void SetBestClearHardFieldLevel(int32_t level) { BestClearHardFieldLevel = level; }
    int32_t GetEnterDailyFieldLevel() const { return EnterDailyFieldLevel; }
    int32_t GetDailyFieldClearCount() const { return DailyFieldClearCount; }
    int64_t GetEndDailyFieldTimeSec() const { return EndDailyFieldTimeSec; }
    // Replaces the three values together, because the daily stage check reads all of them; an end
    // time of 0 counts there as no daily stage.
    void SetDailyState(int32_t level, int32_t clearCount, int64_t endTimeSec);
    int32_t GetStarCount() const { return StarCount; }
    void SetStarCount(int32_t count) { StarCount = count; }
    int32_t GetHintCount() const { return HintCount; }
    void SetHintCount(int32_t count) { HintCount = count; }
    LastEnterType GetLastEnterType() const { return m_LastEnterType; }
    int32_t GetLastEnterLevel() const { return m_LastEnterLevel; }
    void SetLastEnter(LastEnterType type, int32_t level);

private:
    // Where the player last was is not progress, so clearing keeps it.
    void Clear();

    std::string UserID;
    int32_t BestClearNormalFieldLevel = 0;
    int32_t BestClearHardFieldLevel = 0;
    int32_t EnterDailyFieldLevel = 0;
    int32_t DailyFieldClearCount = 0;
    // Compared with QXTime::GetLocalSeconds(), so it has to be in seconds on that same clock.
    int64_t EndDailyFieldTimeSec = 0;
    int32_t StarCount = 0;
    int32_t HintCount = 0;
    LastEnterType m_LastEnterType = LastEnterType::None;
    int32_t m_LastEnterLevel = 0;
};
