/*
 * Binds the settings of a random seed search, with its limits and two rate lists, to their tags.
 */
#include "puzzle/tables/QXFindRandomSeedData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXFindRandomSeedData::StaticTagClass() {
    // Some tags and fields differ in name: "WinComboCountMin" fills WinComboPerTurnCountMin, and
    // "ShuffleRateMin" fills ShuffleAverageCountMin, with the Max pairs alike. Renaming a field
    // leaves its tag unchanged, but changing a string here changes the name that the data is
    // matched by.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXFindRandomSeedData>("QXFindRandomSeedData", "FindRandomSeedData")
            .Member("TestCount", &QXFindRandomSeedData::TestCount)
            .Member("FindCount", &QXFindRandomSeedData::FindCount)
            .Member("MinimumRandomSeed", &QXFindRandomSeedData::MinimumRandomSeed)
            .Member("MaximumRandomSeed", &QXFindRandomSeedData::MaximumRandomSeed)
            .Member("ClearRateMin", &QXFindRandomSeedData::ClearRateMin)
            .Member("ClearRateMax", &QXFindRandomSeedData::ClearRateMax)
            .Member("WinComboCountMin", &QXFindRandomSeedData::WinComboPerTurnCountMin)
            .Member("WinComboCountMax", &QXFindRandomSeedData::WinComboPerTurnCountMax)
            .Member("ShuffleRateMin", &QXFindRandomSeedData::ShuffleAverageCountMin)
            .Member("ShuffleRateMax", &QXFindRandomSeedData::ShuffleAverageCountMax)
            .Member("WinRemainMoveTurnRateList", &QXFindRandomSeedData::WinRemainMoveTurnRateList)
            .Member("LoseRemainMissionCountRateList", &QXFindRandomSeedData::LoseRemainMissionCountRateList)
            .Done());
    return data;
}
