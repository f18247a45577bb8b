/*
 * Shows one inventory entry as a button in one of three states: buy, count or in use. Set keeps a
 * pointer to the entry, and UpdateUIState reads the count and the icon from it. Use and UnUse only
 * flip a flag. All of them end in UpdateGroups, which picks the group to show.
 */
#include "ingame_view/hud/widgets/QXUICommonBuffItem.h"

#include "app/resources/QXPrefabUtil.h"
#include "app/single/SGT.h"
#include "app/text/QXTextFormat.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "meta/category/item/QXItemCategory.h"
#include "meta/user/QXPlayerInvenItemData.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Sprite.h"

namespace {

void Show(const eng::Ref<eng::Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

QXUICommonBuffItem* QXUICommonBuffItem::Create() {
    return QXPrefabUtil::Instantiate<QXUICommonBuffItem>(TemplatePath);
}

void QXUICommonBuffItem::Describe(eng::Fields& fields) {
    fields("m_IconSprite", m_IconSprite);
    fields("m_BuyGroup", m_BuyGroup);
    fields("m_CountGroup", m_CountGroup);
    fields("m_UseGroup", m_UseGroup);
    fields("m_CountLabel", m_CountLabel);
    fields.Method("OnClickItem", [this] { OnClickItem(); });
}

void QXUICommonBuffItem::Set(const QXPlayerInvenItemData* entry) {
    // The same entry still gets the refresh below, since its count may have changed. The pointer
    // is borrowed, so the entry must live as long as it is set here.
    if (entry != m_Entry) {
        m_Entry = entry;
        m_BuffID = entry != nullptr ? entry->GetItemUID() : 0;
    }
    UpdateUIState();
}

void QXUICommonBuffItem::UpdateUIState() {
    // A refresh drops the in-use state; Use has to be called again after it.
    m_IsUse = false;
    m_Count = m_Entry != nullptr ? m_Entry->GetCount() : 0;
    const QXItemCategory* items = Module::SGT<QXItemCategory>::Instance();
    const QXItemData* item =
        items != nullptr && m_Entry != nullptr ? items->GetItemData(m_Entry->GetItemUID()) : nullptr;
    // Without item data the icon shown before stays.
    if (item != nullptr && m_IconSprite) {
        m_IconSprite->SetAtlas(item->IconAtlas);
        m_IconSprite->SetSpriteName(item->IconSprite);
    }
    UpdateGroups();
}

void QXUICommonBuffItem::Use() {
    if (m_Count > 0 && !m_IsUse) {
        m_IsUse = true;
        UpdateGroups();
    }
}

void QXUICommonBuffItem::UnUse() {
    if (m_IsUse) {
        m_IsUse = false;
        UpdateGroups();
    }
}

void QXUICommonBuffItem::OnClickItem() {
    if (m_ClickAction) {
        m_ClickAction(*this);
    }
}

void QXUICommonBuffItem::UpdateGroups() {
    // One group is on at a time: a count of 0 shows buy, 3 shows the count group with "3", and 3
    // after Use shows the use group.
    const bool held = m_Count > 0;
    Show(m_BuyGroup, !held);
    Show(m_CountGroup, held && !m_IsUse);
    Show(m_UseGroup, held && m_IsUse);
    if (held && !m_IsUse && m_CountLabel) {
        m_CountLabel->SetText(QXTextFormat::Format("{0}", m_Count));
    }
}
