#pragma once

#include "meta/user/QXPlayerTutorialItemData.h"
#include "meta/user/QXUserBaseData.h"
#include "screens/tutorial/data/QXTutorialStartConditionType.h"

#include <cstdint>
#include <vector>

// Which tutorials are still pending for the player.
class QXPlayerTutorial : public QXUserBaseData {
public:
    void Release() override { Clear(); }
    void ResetData() override { Clear(); }

    // The tutorial of that UID in the loaded table, or null.
    static const QXTutorialData* FindTutorial(uint32_t uid);

    void SetOrAddQuestState(uint32_t uid, QXUserDataDefines::QuestState state);
    void SetQuestState(uint32_t uid, QXUserDataDefines::QuestState state);
    void CheckStartCondition(QXTutorialStartConditionType type, uint32_t value1, uint32_t value2,
                             uint32_t value3, uint32_t value4);
    bool HasStartCondition(QXTutorialStartConditionType type, uint32_t value1, uint32_t value2,
                           uint32_t value3, uint32_t value4) const;
    QXPlayerTutorialItemData* GetConditionCompleteItem();
    void ResetQuestStates();
    QXPlayerTutorialItemData* GetItem(uint32_t uid);

    std::vector<QXPlayerTutorialItemData>::iterator begin() { return m_Items.begin(); }
    std::vector<QXPlayerTutorialItemData>::iterator end() { return m_Items.end(); }

private:
    void Clear();
    // Only a stage-start condition ever matches, keyed by the stage map UID.
    static bool Matches(const QXPlayerTutorialItemData& item, QXTutorialStartConditionType type,
                        uint32_t value1);

    std::vector<QXPlayerTutorialItemData> m_Items;
};
