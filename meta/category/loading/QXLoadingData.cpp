/*
 * Registers one loading screen record: its target stage, level ranges, text, prefab and cash shop
 * flag.
 */
#include "meta/category/loading/QXLoadingData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXLoadingData::StaticTagClass() {
    // LoadingPrefab is a plain string in C++ and gets its prefab meaning only from the tag type
    // given here. The text and its UID are linked by the repeated name "LoadingDescription".
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXLoadingData>("QXLoadingData", "LoadingData")
            .Member("TargetStageID", &QXLoadingData::TargetStageID)
            .Member("RangeStartStageLevelList", &QXLoadingData::RangeStartStageLevelList)
            .Member("RangeEndStageLevelList", &QXLoadingData::RangeEndStageLevelList)
            .Untagged("LoadingDescription", &QXLoadingData::LoadingDescription)
            .Translation("LoadingDescriptionUID", &QXLoadingData::LoadingDescriptionUID, "LoadingDescription")
            .Member("LoadingPrefab", &QXLoadingData::LoadingPrefab, TagType::Prefab)
            .Member("IsCashShopLoading", &QXLoadingData::IsCashShopLoading)
            .Done());
    return data;
}
