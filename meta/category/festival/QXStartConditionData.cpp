/*
 * Registers the two start condition values by name. They carry no tag type or link to each other,
 * so their meaning is left to the reader.
 */
#include "meta/category/festival/QXStartConditionData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXStartConditionData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXStartConditionData>("QXStartConditionData", "StartConditionData")
            .Member("StartConditionValue1", &QXStartConditionData::StartConditionValue1)
            .Member("StartConditionValue2", &QXStartConditionData::StartConditionValue2)
            .Done());
    return data;
}
