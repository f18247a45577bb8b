/*
 * Describes the QXFieldData record to the tag system, pairing each member's name with its address
 * in the class.
 */
#include "screens/field/data/QXFieldData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXFieldData::StaticTagClass() {
    // Built on the first call and reused. UID alone is given the UniqueID tag; StageMapUID is
    // registered like the plain numbers.
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXFieldData>("QXFieldData", "FieldData")
                                                 .Member("UID", &QXFieldData::UID, TagType::UniqueID)
                                                 .Member("Level", &QXFieldData::Level)
                                                 .Member("StageMapUID", &QXFieldData::StageMapUID)
                                                 .Member("FieldType", &QXFieldData::FieldType)
                                                 .Done());
    return data;
}
