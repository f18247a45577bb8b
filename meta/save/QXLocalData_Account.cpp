#include "meta/save/QXLocalData_Account.h"

void QXLocalData_Account::Clear() {
    *this = QXLocalData_Account();
    m_NeedSyncState = QXNeedSyncState::NeedSync;
}
