/*
 * Gives random drop entries a shared rate and payment type, and lets each class name its own kind.
 */
#pragma once

#include "meta/category/reward/RandomDropItemType.h"
#include "meta/category/reward/RewardPaymentsType.h"
#include "tagdata/core/QXTagData.h"

class QXRewardDropRandomItemBase : public QXTag::QXTagData {
    QX_TAG_RECORD(QXRewardDropRandomItemBase)

public:
    float Rate = 0.0f;
    RewardPaymentsType PaymentsType = RewardPaymentsType::Immediate;

    /* Subclasses that don't override this report None. */
    virtual RandomDropItemType GetDropItemType() const { return RandomDropItemType::None; }
};
