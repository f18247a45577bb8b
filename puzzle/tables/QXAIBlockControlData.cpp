/*
 * Describes the block-control record to the tag system by binding the tag "Rate" to the field of
 * that name.
 */
#include "puzzle/tables/QXAIBlockControlData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXAIBlockControlData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXAIBlockControlData>("QXAIBlockControlData", "AIBlockControlData")
            .Member("Rate", &QXAIBlockControlData::Rate)
            .Done());
    return data;
}
