/*
 * Describes the weapon drop entry to the tag system, with a list of grade rates, a normal count
 * range and a Cri range beside the base entry's fields.
 */
#include "meta/category/reward/QXRewardDropRandomItemWeapon.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXRewardDropRandomItemWeapon::StaticTagClass() {
    // Later calls return this same object, so a reference taken from it stays valid until static
    // destruction at exit.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRewardDropRandomItemWeapon>("QXRewardDropRandomItemWeapon",
                                                               "RewardDropRandomItemWeapon")
            .Member("GradeRateList", &QXRewardDropRandomItemWeapon::GradeRateList)
            .Member("MinCount", &QXRewardDropRandomItemWeapon::MinCount)
            .Member("MaxCount", &QXRewardDropRandomItemWeapon::MaxCount)
            .Member("CriRate", &QXRewardDropRandomItemWeapon::CriRate)
            .Member("CriMinCount", &QXRewardDropRandomItemWeapon::CriMinCount)
            .Member("CriMaxCount", &QXRewardDropRandomItemWeapon::CriMaxCount)
            .Derives(QXRewardDropRandomItemBase::StaticTagClass())
            .Done());
    return data;
}
