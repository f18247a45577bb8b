/*
 * Binds the AI record's tags to its fields, marking UID as the unique id.
 */
#include "puzzle/tables/QXAIData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXAIData::StaticTagClass() {
    // The list's tag is "AIBlockControlTypeList" while the field is AIBlockControlDataList, so the
    // two names change separately.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXAIData>("QXAIData", "AIData")
            .Member("UID", &QXAIData::UID, TagType::UniqueID)
            .Member("Name", &QXAIData::Name)
            .Member("MissRate", &QXAIData::MissRate)
            .Member("AIBlockControlTypeList", &QXAIData::AIBlockControlDataList)
            .Done());
    return data;
}
