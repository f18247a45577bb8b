#include "meta/user/QXUserDataManager.h"

#include "meta/user/QXAccountData.h"

void QXUserDataManager::Initialize() {
    Add<QXAccountData>();
}

void QXUserDataManager::Release() {
    for (const std::unique_ptr<QXUserBaseData>& part : m_List) {
        part->Release();
    }
    m_List.clear();
}

void QXUserDataManager::ResetData() {
    for (const std::unique_ptr<QXUserBaseData>& part : m_List) {
        part->ResetData();
    }
}

void QXUserDataManager::Update() {
    for (const std::unique_ptr<QXUserBaseData>& part : m_List) {
        part->Update();
    }
}
