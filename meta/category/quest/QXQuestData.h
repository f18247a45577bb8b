/*
 * One quest record. Its QuestType field shares the enum's name, which is why the declaration
 * spells the enum with a leading "::".
 */
#pragma once

#include "meta/category/quest/QuestType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>

class QXQuestData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXQuestData)

public:
    uint32_t UID = 0;
    int32_t GroupID = 0;
    float Rate = 0.0f;
    std::string NameTool;
    std::string Description;
    uint32_t DescriptionUID = 0;
    std::string IconAtlas;
    std::string IconSprite;
    ::QuestType QuestType = ::QuestType::Normal;
    int32_t CompleteValue01 = 0;
    uint32_t RewardID = 0;
};
