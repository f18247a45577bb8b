/*
 * Describes the start condition record to the tag system, through a description that is built on
 * the first call and shared afterwards.
 */
#include "screens/tutorial/data/QXTutorialStartConditionData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXTutorialStartConditionData::StaticTagClass() {
    // The binary form carries no names for plain values, so a reader and the data it loads must
    // agree on the members and their order.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXTutorialStartConditionData>("QXTutorialStartConditionData",
                                                               "TutorialStartConditionData")
            .Member("TutorialStartConditionType", &QXTutorialStartConditionData::TutorialStartConditionType)
            .Member("Value1", &QXTutorialStartConditionData::Value1)
            .Member("Value2", &QXTutorialStartConditionData::Value2)
            .Member("Value3", &QXTutorialStartConditionData::Value3)
            .Member("Value4", &QXTutorialStartConditionData::Value4)
            .Done());
    return data;
}
