/*
 * Describes the money drop entry to the tag system, joining separate stamina, gold and cash rates
 * with one shared pair of count ranges and the base entry's fields.
 */
#include "meta/category/reward/QXRewardDropRandomItemMoney.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXRewardDropRandomItemMoney::StaticTagClass() {
    // The strings and member pointers are paired by hand: a new stored field needs its own Member
    // line, or this descriptor will not know it.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRewardDropRandomItemMoney>("QXRewardDropRandomItemMoney",
                                                              "RewardDropRandomItemMoney")
            .Member("StaminaRate", &QXRewardDropRandomItemMoney::StaminaRate)
            .Member("GoldRate", &QXRewardDropRandomItemMoney::GoldRate)
            .Member("CashRate", &QXRewardDropRandomItemMoney::CashRate)
            .Member("MinCount", &QXRewardDropRandomItemMoney::MinCount)
            .Member("MaxCount", &QXRewardDropRandomItemMoney::MaxCount)
            .Member("CriRate", &QXRewardDropRandomItemMoney::CriRate)
            .Member("CriMinCount", &QXRewardDropRandomItemMoney::CriMinCount)
            .Member("CriMaxCount", &QXRewardDropRandomItemMoney::CriMaxCount)
            .Derives(QXRewardDropRandomItemBase::StaticTagClass())
            .Done());
    return data;
}
