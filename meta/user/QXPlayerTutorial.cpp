/*
 * Keeps a list of tutorial entries and moves them through their quest states. SetOrAddQuestState
 * fills the list, CheckStartCondition marks the entries whose stage has started, and
 * GetConditionCompleteItem hands out the first marked one. Lookups are linear scans, and a pointer
 * into the list holds only until the list grows or is cleared.
 */
#include "meta/user/QXPlayerTutorial.h"

#include "app/single/SGT.h"
#include "screens/tutorial/data/QXTutorialCategory.h"
#include "screens/tutorial/data/QXTutorialStartConditionData.h"

using QXUserDataDefines::QuestState;

// The result points at a record the table owns, so it must not be deleted or kept longer than the
// table.
const QXTutorialData* QXPlayerTutorial::FindTutorial(uint32_t uid) {
    const QXTutorialCategory* tutorials = Module::SGT<QXTutorialCategory>::Instance();
    if (tutorials == nullptr) {
        return nullptr;
    }
    for (const std::unique_ptr<QXTutorialData>& tutorial : tutorials->Datas) {
        if (tutorial && tutorial->UID == uid) {
            return tutorial.get();
        }
    }
    return nullptr;
}

void QXPlayerTutorial::SetOrAddQuestState(uint32_t uid, QuestState state) {
    if (QXPlayerTutorialItemData* item = GetItem(uid)) {
        item->m_QuestState = state;
        return;
    }
    // A UID the table does not know adds nothing, so an entry added here has a tutorial record.
    if (const QXTutorialData* tutorial = FindTutorial(uid)) {
        m_Items.push_back({uid, tutorial, state});
    }
}

// Changes a listed tutorial only; unlike SetOrAddQuestState it ignores a UID that is not in the
// list.
void QXPlayerTutorial::SetQuestState(uint32_t uid, QuestState state) {
    if (QXPlayerTutorialItemData* item = GetItem(uid)) {
        item->m_QuestState = state;
    }
}

bool QXPlayerTutorial::Matches(const QXPlayerTutorialItemData& item, QXTutorialStartConditionType type,
                               uint32_t value1) {
    const QXTutorialStartConditionData* condition =
        item.m_TutorialData != nullptr ? item.m_TutorialData->StartConditionData.get() : nullptr;
    // An entry at ConditionComplete still matches, a Complete one does not. With a stage-start
    // condition whose Value1 is 12, a value1 of 12 matches in state Ing, while 13 does not.
    return condition != nullptr && condition->TutorialStartConditionType == type &&
           item.m_QuestState != QuestState::Complete &&
           type == QXTutorialStartConditionType::IngameStageStart && condition->Value1 == value1;
}

void QXPlayerTutorial::CheckStartCondition(QXTutorialStartConditionType type, uint32_t value1,
                                           uint32_t /*value2*/, uint32_t /*value3*/, uint32_t /*value4*/) {
    for (QXPlayerTutorialItemData& item : m_Items) {
        if (Matches(item, type, value1)) {
            item.m_QuestState = QuestState::ConditionComplete;
        }
    }
}

bool QXPlayerTutorial::HasStartCondition(QXTutorialStartConditionType type, uint32_t value1,
                                         uint32_t /*value2*/, uint32_t /*value3*/,
                                         uint32_t /*value4*/) const {
    for (const QXPlayerTutorialItemData& item : m_Items) {
        if (Matches(item, type, value1)) {
            return true;
        }
    }
    return false;
}

// List order decides when several entries are marked; the same one comes back until its state
// changes.
QXPlayerTutorialItemData* QXPlayerTutorial::GetConditionCompleteItem() {
    for (QXPlayerTutorialItemData& item : m_Items) {
        if (item.m_QuestState == QuestState::ConditionComplete) {
            return &item;
        }
    }
    return nullptr;
}

// Complete entries return to Ing too, so they can match a start condition again.
void QXPlayerTutorial::ResetQuestStates() {
    for (QXPlayerTutorialItemData& item : m_Items) {
        item.m_QuestState = QuestState::Ing;
    }
}

QXPlayerTutorialItemData* QXPlayerTutorial::GetItem(uint32_t uid) {
    for (QXPlayerTutorialItemData& item : m_Items) {
        if (item.m_TutorialUID == uid) {
            return &item;
        }
    }
    return nullptr;
}

void QXPlayerTutorial::Clear() {
    for (QXPlayerTutorialItemData& item : m_Items) {
        item.Release();
    }
    m_Items.clear();
}
