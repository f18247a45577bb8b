/*
 * Describes the start reward record to the tag system, through a description that is built on the
 * first call and shared afterwards.
 */
#include "screens/tutorial/data/QXTutorialStartRewardData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXTutorialStartRewardData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXTutorialStartRewardData>("QXTutorialStartRewardData",
                                                            "TutorialStartRewardData")
            .Member("TutorialStartReawrdType", &QXTutorialStartRewardData::TutorialStartRewardType)
            .Member("Value1", &QXTutorialStartRewardData::Value1)
            .Member("Value2", &QXTutorialStartRewardData::Value2)
            .Done());
    return data;
}
