/*
 * Maps the fields of a festival record to tag names and tag types. Texts go in pairs: the string
 * is registered with Untagged, and its UID field with Translation, whose last argument repeats the
 * string's name.
 */
#include "meta/category/festival/QXFestivalData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXFestivalData::StaticTagClass() {
    // A renamed text must change in two places: "DisplayName" is both the name of the string and
    // the last argument for DisplayNameUID. Atlas and sprite fields are plain std::string members,
    // so the tag type given here is all that sets them apart from ordinary text. MissionClearScore
    // and MissionClearRewardUID take no explicit tag type.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXFestivalData>("QXFestivalData", "FestivalData")
            .Member("UID", &QXFestivalData::UID, TagType::UniqueID)
            .Untagged("DisplayName", &QXFestivalData::DisplayName)
            .Translation("DisplayNameUID", &QXFestivalData::DisplayNameUID, "DisplayName")
            .Untagged("Description", &QXFestivalData::Description)
            .Translation("DescriptionUID", &QXFestivalData::DescriptionUID, "Description")
            .Untagged("GuideDescription", &QXFestivalData::GuideDescription)
            .Translation("GuideDescriptionUID", &QXFestivalData::GuideDescriptionUID, "GuideDescription")
            .Member("IconAtlas", &QXFestivalData::IconAtlas, TagType::Atlas)
            .Member("IconSprite", &QXFestivalData::IconSprite, TagType::Sprite)
            .Member("MissionIconAtlas", &QXFestivalData::MissionIconAtlas, TagType::Atlas)
            .Member("MissionIconSprite", &QXFestivalData::MissionIconSprite, TagType::Sprite)
            .Member("ImageAtlas", &QXFestivalData::ImageAtlas, TagType::Atlas)
            .Member("ImageSprite", &QXFestivalData::ImageSprite, TagType::Sprite)
            .Untagged("MissionName", &QXFestivalData::MissionName)
            .Translation("MissionNameUID", &QXFestivalData::MissionNameUID, "MissionName")
            .Untagged("MissionDescription", &QXFestivalData::MissionDescription)
            .Translation("MissionDescriptionUID", &QXFestivalData::MissionDescriptionUID,
                         "MissionDescription")
            .Member("MissionClearScore", &QXFestivalData::MissionClearScore)
            .Member("MissionClearRewardUID", &QXFestivalData::MissionClearRewardUID)
            .Done());
    return data;
}
