/*
 * Plain record of one festival: its texts, its atlas and sprite names, and the score and reward of
 * its mission.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>

class QXFestivalData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXFestivalData)

public:
    uint32_t UID = 0;
    std::string DisplayName;
    /* Translation partner of DisplayName; the other text UIDs below follow their own strings in
       the same way. */
    uint32_t DisplayNameUID = 0;
    std::string Description;
    uint32_t DescriptionUID = 0;
    std::string GuideDescription;
    uint32_t GuideDescriptionUID = 0;
    std::string IconAtlas;
    std::string IconSprite;
    std::string MissionIconAtlas;
    std::string MissionIconSprite;
    std::string ImageAtlas;
    std::string ImageSprite;
    std::string MissionName;
    uint32_t MissionNameUID = 0;
    std::string MissionDescription;
    uint32_t MissionDescriptionUID = 0;
    int32_t MissionClearScore = 0;
    uint32_t MissionClearRewardUID = 0;
};
