/*
 * Registers the group's item list, the middle level between an assign table and its items.
 */
#include "meta/category/reward/QXRewardDropAssignItemGroup.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXRewardDropAssignItemGroup::StaticTagClass() {
    // "Datas" is also the table's name for its list of groups, so the name repeats at both levels.
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXRewardDropAssignItemGroup>(
                                                 "QXRewardDropAssignItemGroup", "RewardDropAssignItemGroup")
                                                 .Member("Datas", &QXRewardDropAssignItemGroup::Datas)
                                                 .Done());
    return data;
}
