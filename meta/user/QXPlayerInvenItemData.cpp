/*
 * Binds a holding to an item at count zero; only Release also resets the flag.
 */
#include "meta/user/QXPlayerInvenItemData.h"

void QXPlayerInvenItemData::Initialize(const QXItemData* item) {
    if (item == nullptr) {
        return;
    }
    m_Item = item;
    m_Count = 0;
}

void QXPlayerInvenItemData::Release() {
    m_Item = nullptr;
    m_Count = 0;
    m_Flag = false;
}
