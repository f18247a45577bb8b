#pragma once

#include "meta/save/QXLocalSyncData.h"

#include <cstdint>
#include <string>

// The player's progress, saved in the account file.
class QXLocalData_Account : public QXLocalSyncData {
public:
    std::string m_UserID;
    std::string m_CreateVersion = "0.0.0";
    std::string m_AccountID;
    int m_BestClearNormalFieldLevel = 0;
    int m_BestClearHardFieldLevel = 0;
    int m_EnterDailyType = 0;
    int m_EnterDailyFieldLevel = 0;
    int m_DailyFieldClearCount = 0;
    int m_DailyFieldEnterCount = 0;
    std::int64_t m_EndDailyFieldTimeSec = 0;
    int m_StarCount = 0;
    int m_HintCount = 0;
    int m_AdsInters_ContinueInterval = 0;

    // A cleared account wants a cloud exchange, unlike a freshly constructed one.
    void Clear();
    void Initialize() {}
    bool IsValidUserData() const { return !m_UserID.empty(); }
    int GetEnterDailyType() const { return m_EnterDailyType; }
    void SetEnterDailyType(int type) { m_EnterDailyType = type; }

    // The saved fields in file order, the sync state first; one list serves both directions.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit) {
        visit("NeedSyncState", self.m_NeedSyncState);
        visit("UserID", self.m_UserID);
        visit("CreateVersion", self.m_CreateVersion);
        visit("AccountID", self.m_AccountID);
        visit("BestClearNormalFieldLevel", self.m_BestClearNormalFieldLevel);
        visit("BestClearHardFieldLevel", self.m_BestClearHardFieldLevel);
        visit("EnterDailyType", self.m_EnterDailyType);
        visit("EnterDailyFieldLevel", self.m_EnterDailyFieldLevel);
        visit("DailyFieldClearCount", self.m_DailyFieldClearCount);
        visit("DailyFieldEnterCount", self.m_DailyFieldEnterCount);
        visit("EndDailyFieldTimeSec", self.m_EndDailyFieldTimeSec);
        visit("StarCount", self.m_StarCount);
        visit("HintCount", self.m_HintCount);
        visit("AdsInters_ContinueInterval", self.m_AdsInters_ContinueInterval);
    }
};
