/*
 * Holds the count range of a piece drop, whose kind is reported as WeaponPiece.
 */
#pragma once

#include "meta/category/reward/QXRewardDropRandomItemBase.h"

#include <cstdint>

class QXRewardDropRandomItemPiece : public QXRewardDropRandomItemBase {
    QX_TAG_RECORD(QXRewardDropRandomItemPiece)

public:
    int32_t MinCount = 0;
    int32_t MaxCount = 0;

    RandomDropItemType GetDropItemType() const override { return RandomDropItemType::WeaponPiece; }
};
