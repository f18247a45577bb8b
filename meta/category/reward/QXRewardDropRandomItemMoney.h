/*
 * Holds the settings of a money drop: three currency rates, and count limits that aren't split by
 * currency.
 */
#pragma once

#include "meta/category/reward/QXRewardDropRandomItemBase.h"

#include <cstdint>

class QXRewardDropRandomItemMoney : public QXRewardDropRandomItemBase {
    QX_TAG_RECORD(QXRewardDropRandomItemMoney)

public:
    float StaminaRate = 0.0f;
    float GoldRate = 0.0f;
    float CashRate = 0.0f;
    /* One range serves the three rates above. */
    int32_t MinCount = 0;
    int32_t MaxCount = 0;
    float CriRate = 0.0f;
    int32_t CriMinCount = 0;
    int32_t CriMaxCount = 0;

    RandomDropItemType GetDropItemType() const override { return RandomDropItemType::Money; }
};
