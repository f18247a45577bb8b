/*
 * Holds two purchase flags beside the inherited sync state. VisitFields lists all three under
 * their JSON keys, so one walk serves both writing and reading.
 */
#pragma once

#include "meta/save/QXLocalSyncData.h"

// What the player bought, saved in the purchase file.
class QXLocalData_Purchase : public QXLocalSyncData {
public:
    bool m_IsVipUser = false;
    bool m_IsHardModeOpen = false;

    void Clear() { *this = QXLocalData_Purchase(); }
    void Initialize() {}

    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit) {
        visit("NeedSyncState", self.m_NeedSyncState);
        visit("IsVipUser", self.m_IsVipUser);
        visit("IsHardModeOpen", self.m_IsHardModeOpen);
    }
};
