#pragma once

#include "meta/category/item/ItemType.h"
#include "meta/category/item/QXItemData.h"

#include <cstdint>

// One held item: the item record (the item table owns it) and how many are held.
class QXPlayerInvenItemData {
public:
    // Takes the item with nothing held; a missing item changes nothing.
    void Initialize(const QXItemData* item);
    void Release();

    const QXItemData* GetItem() const { return m_Item; }
    // The item as a record class of its type; null when it is of another class.
    template <typename T> const T* GetItemAs() const { return dynamic_cast<const T*>(m_Item); }
    uint32_t GetItemUID() const { return m_Item != nullptr ? m_Item->UID : 0; }
    ItemType GetItemType() const { return m_Item != nullptr ? m_Item->GetItemType() : ItemType::None; }

    int32_t GetCount() const { return m_Count; }
    void SetCount(int32_t count) { m_Count = count; }
    void AddCount() { ++m_Count; }
    void RemoveCount() { --m_Count; }
    void AddCount(int32_t count) { m_Count += count; }
    // Goes below zero when asked to; the caller decides what a debt means.
    void RemoveCount(int32_t count) { m_Count -= count; }

    bool GetFlag() const { return m_Flag; }
    void SetFlag(bool flag) { m_Flag = flag; }

private:
    const QXItemData* m_Item = nullptr;
    int32_t m_Count = 0;
    bool m_Flag = false;
};
