/*
 * Registers a score class by name: the class number, the two bounds and the reward UID.
 */
#include "meta/category/festival/QXFestivalScoreClassData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXFestivalScoreClassData::StaticTagClass() {
    // Built once on the first call. The bounds are registered as two independent integers, so any
    // relation between Min and Max rests on the data itself.
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXFestivalScoreClassData>(
                                                 "QXFestivalScoreClassData", "FestivalScoreClassData")
                                                 .Member("Class", &QXFestivalScoreClassData::Class)
                                                 .Member("Min", &QXFestivalScoreClassData::Min)
                                                 .Member("Max", &QXFestivalScoreClassData::Max)
                                                 .Member("RewardUID", &QXFestivalScoreClassData::RewardUID)
                                                 .Done());
    return data;
}
