/*
 * Describes an entry group to the tag system, with its owned entry list as the one bound member.
 */
#include "meta/category/reward/QXRewardDropRandomItemBaseGroup.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXRewardDropRandomItemBaseGroup::StaticTagClass() {
    // Done() ends the chain, and its result initialises the static.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRewardDropRandomItemBaseGroup>("QXRewardDropRandomItemBaseGroup",
                                                                  "RewardDropRandomItemBaseGroup")
            .Member("Datas", &QXRewardDropRandomItemBaseGroup::Datas)
            .Done());
    return data;
}
