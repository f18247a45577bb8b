#pragma once

#include "meta/user/QXUserDataDefines.h"

#include <cstdint>

class QXTutorialData;

// One tutorial of the player with its state; the record belongs to the tutorial table.
struct QXPlayerTutorialItemData {
    uint32_t m_TutorialUID = 0;
    const QXTutorialData* m_TutorialData = nullptr;
    QXUserDataDefines::QuestState m_QuestState = QXUserDataDefines::QuestState::Ing;

    void Release() { *this = {}; }
};
