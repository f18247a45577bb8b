#include "screens/tutorial/data/QXTutorialData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXTutorialData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXTutorialData>("QXTutorialData", "TutorialData")
            .Member("UID", &QXTutorialData::UID, TagType::UniqueID)
            .Member("Name", &QXTutorialData::Name)
            .Member("CompleteSendType", &QXTutorialData::CompleteSendType)
            .Member("StartConditionData", &QXTutorialData::StartConditionData)
            .Member("StartRewardDataList", &QXTutorialData::StartRewardDataList)
            .Member("SequenceDataList", &QXTutorialData::SequenceDataList)
            .Done());
    return data;
}
