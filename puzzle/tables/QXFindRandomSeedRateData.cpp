/*
 * Describes one entry of the rate lists to the tag system, pairing an integer value with a lower
 * and an upper rate.
 */
#include "puzzle/tables/QXFindRandomSeedRateData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXFindRandomSeedRateData::StaticTagClass() {
    // A function-local static, so it is built once, on the first call, even with several threads.
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXFindRandomSeedRateData>(
                                                 "QXFindRandomSeedRateData", "FindRandomSeedRateData")
                                                 .Member("Value", &QXFindRandomSeedRateData::Value)
                                                 .Member("MinRate", &QXFindRandomSeedRateData::MinRate)
                                                 .Member("MaxRate", &QXFindRandomSeedRateData::MaxRate)
                                                 .Done());
    return data;
}
