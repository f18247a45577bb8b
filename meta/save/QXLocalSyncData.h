#pragma once

#include "meta/save/QXLocalSaveData.h"
#include "meta/save/QXNeedSyncState.h"

// A saved record that has a cloud copy. Its sync state is the first field of the file.
class QXLocalSyncData : public QXLocalSaveData {
public:
    QXNeedSyncState GetNeedSyncState() const { return m_NeedSyncState; }
    void SetNeedSyncState(QXNeedSyncState state) { m_NeedSyncState = state; }

    // An exchange cut short by the end of the last run is due again.
    void ResetInterruptedSync() {
        if (m_NeedSyncState == QXNeedSyncState::Syncing) {
            m_NeedSyncState = QXNeedSyncState::NeedSync;
        }
    }

    QXNeedSyncState m_NeedSyncState = QXNeedSyncState::DontSync;

protected:
    QXLocalSyncData() = default;
};
