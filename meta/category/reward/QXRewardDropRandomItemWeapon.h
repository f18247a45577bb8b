/*
 * Holds a weapon drop's settings: grade rates in a list, and two count ranges that start at zero.
 */
#pragma once

#include "meta/category/reward/QXRewardDropRandomItemBase.h"

#include <cstdint>
#include <vector>

class QXRewardDropRandomItemWeapon : public QXRewardDropRandomItemBase {
    QX_TAG_RECORD(QXRewardDropRandomItemWeapon)

public:
    /* Starts empty, so check its size before indexing. */
    std::vector<float> GradeRateList;
    int32_t MinCount = 0;
    int32_t MaxCount = 0;
    float CriRate = 0.0f;
    int32_t CriMinCount = 0;
    int32_t CriMaxCount = 0;

    RandomDropItemType GetDropItemType() const override { return RandomDropItemType::Weapon; }
};
