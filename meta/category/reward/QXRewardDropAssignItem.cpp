/*
 * Registers one assign entry: the item UID, its rate, the count bounds and the payments type.
 */
#include "meta/category/reward/QXRewardDropAssignItem.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXRewardDropAssignItem::StaticTagClass() {
    // Each field is registered on its own, so nothing in the description orders MinCount against
    // MaxCount or limits Rate.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRewardDropAssignItem>("QXRewardDropAssignItem", "RewardDropAssignItem")
            .Member("ItemRefUID", &QXRewardDropAssignItem::ItemRefUID)
            .Member("Rate", &QXRewardDropAssignItem::Rate)
            .Member("MinCount", &QXRewardDropAssignItem::MinCount)
            .Member("MaxCount", &QXRewardDropAssignItem::MaxCount)
            .Member("PaymentsType", &QXRewardDropAssignItem::PaymentsType)
            .Done());
    return data;
}
