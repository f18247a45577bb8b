/*
 * Owns the parts of the in-memory user data and passes lifecycle calls on to them in the order
 * they were added. Initialize has to run before SetupTutorials, which finds the tutorial part by
 * type and does nothing without it.
 */
#include "meta/user/QXUserDataManager.h"

#include "app/single/SGT.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXPlayerTutorial.h"
#include "screens/tutorial/data/QXTutorialCategory.h"
#include "screens/tutorial/data/QXTutorialStartConditionData.h"

void QXUserDataManager::Initialize() {
    Add<QXAccountData>();
    Add<QXPlayerTutorial>();
}

void QXUserDataManager::Release() {
    for (const std::unique_ptr<QXUserBaseData>& part : m_List) {
        part->Release();
    }
    // Destroys the parts, so a pointer obtained from Get must not be used after this.
    m_List.clear();
}

void QXUserDataManager::ResetData() {
    for (const std::unique_ptr<QXUserBaseData>& part : m_List) {
        part->ResetData();
    }
    // The loop has emptied the tutorial list, so it is filled from the table again.
    SetupTutorials();
}

void QXUserDataManager::SetupTutorials() {
    const QXTutorialCategory* tutorials = Module::SGT<QXTutorialCategory>::Instance();
    QXPlayerTutorial* player = Get<QXPlayerTutorial>();
    if (tutorials == nullptr || player == nullptr) {
        return;
    }
    // Emptying the list first makes a repeated call start over, with no state left from before.
    player->ResetData();
    for (const std::unique_ptr<QXTutorialData>& tutorial : tutorials->Datas) {
        // A tutorial that only explains never waits for a condition.
        if (tutorial && tutorial->StartConditionData &&
            tutorial->StartConditionData->TutorialStartConditionType !=
                QXTutorialStartConditionType::OnlyExplain) {
            player->SetOrAddQuestState(tutorial->UID, QXUserDataDefines::QuestState::Ing);
        }
    }
}

void QXUserDataManager::Update() {
    for (const std::unique_ptr<QXUserBaseData>& part : m_List) {
        part->Update();
    }
}
