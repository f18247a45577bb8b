/*
 * Builds the chest record's class description once, on the first call, and returns that same
 * object afterwards. UID alone carries the UniqueID tag; the other members are registered without
 * an explicit one.
 */
#include "meta/category/chest/QXChestData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXChestData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXChestData>("QXChestData", "ChestData")
            .Member("UID", &QXChestData::UID, TagType::UniqueID)
            .Member("NameForTool", &QXChestData::NameForTool)
            .Member("RewardList", &QXChestData::RewardList)
            .Member("OpenAccumUseStarCount", &QXChestData::OpenAccumUseStarCount)
            .Member("MaxStarCount", &QXChestData::MaxStarCount)
            .Done());
    return data;
}
