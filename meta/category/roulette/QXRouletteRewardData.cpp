/*
 * Describes one roulette slot to the tag system.
 */
#include "meta/category/roulette/QXRouletteRewardData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXRouletteRewardData::StaticTagClass() {
    // The two IDs are bound as ordinary members, with no UniqueID mark, unlike the UID of a shop
    // or shop item.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRouletteRewardData>("QXRouletteRewardData", "RouletteRewardData")
            .Member("Rate", &QXRouletteRewardData::Rate)
            .Member("RewardID", &QXRouletteRewardData::RewardID)
            .Member("ChangeRewardID", &QXRouletteRewardData::ChangeRewardID)
            .Done());
    return data;
}
