/*
 * Describes the piece drop entry to the tag system, adding a count range to the base entry.
 */
#include "meta/category/reward/QXRewardDropRandomItemPiece.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXRewardDropRandomItemPiece::StaticTagClass() {
    // The second name says WeaponPiece although the class says Piece, so a text search needs both.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRewardDropRandomItemPiece>("QXRewardDropRandomItemPiece",
                                                              "RewardDropRandomItemWeaponPiece")
            .Member("MinCount", &QXRewardDropRandomItemPiece::MinCount)
            .Member("MaxCount", &QXRewardDropRandomItemPiece::MaxCount)
            .Derives(QXRewardDropRandomItemBase::StaticTagClass())
            .Done());
    return data;
}
