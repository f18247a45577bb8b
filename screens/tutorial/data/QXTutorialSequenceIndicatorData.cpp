/*
 * Describes a step's indicator to the tag system: its flags, shape, placement, sizes, target name
 * and anchor.
 */
#include "screens/tutorial/data/QXTutorialSequenceIndicatorData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

// Each position, offset and size is registered as two separate members, one for X and one for Y,
// so a new pair needs two lines.
const QXTag::QXMetaClassData& QXTutorialSequenceIndicatorData::StaticTagClass() {
    // Made on the first call and shared by later ones, so callers may keep the reference. Each
    // string stands beside the field it names; swapping two pointers of the same type would still
    // compile but exchange their values in the data.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXTutorialSequenceIndicatorData>("QXTutorialSequenceIndicatorData",
                                                                  "TutorialSequenceIndicatorData")
            .Member("IsShow", &QXTutorialSequenceIndicatorData::IsShow)
            .Member("IsHideTexture", &QXTutorialSequenceIndicatorData::IsHideTexture)
            .Member("ShapeType", &QXTutorialSequenceIndicatorData::ShapeType)
            .Member("CenterPositionX", &QXTutorialSequenceIndicatorData::CenterPositionX)
            .Member("CenterPositionY", &QXTutorialSequenceIndicatorData::CenterPositionY)
            .Member("TargetOffsetPositionX", &QXTutorialSequenceIndicatorData::TargetOffsetPositionX)
            .Member("TargetOffsetPositionY", &QXTutorialSequenceIndicatorData::TargetOffsetPositionY)
            .Member("SizeX", &QXTutorialSequenceIndicatorData::SizeX)
            .Member("SizeY", &QXTutorialSequenceIndicatorData::SizeY)
            .Member("ColliderSizeX", &QXTutorialSequenceIndicatorData::ColliderSizeX)
            .Member("ColliderSizeY", &QXTutorialSequenceIndicatorData::ColliderSizeY)
            .Member("TargetName", &QXTutorialSequenceIndicatorData::TargetName)
            .Member("AnchorType", &QXTutorialSequenceIndicatorData::AnchorType)
            .Done());
    return data;
}
