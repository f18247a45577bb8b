/*
 * Holds a random drop table as a list of owned groups, which in turn own the entries to choose
 * from.
 */
#pragma once

#include "meta/category/reward/QXRewardDropBase.h"
#include "meta/category/reward/QXRewardDropRandomItemBaseGroup.h"

#include <memory>
#include <vector>

class QXRewardDropRandom : public QXRewardDropBase {
    QX_TAG_RECORD(QXRewardDropRandom)

public:
    std::vector<std::unique_ptr<QXRewardDropRandomItemBaseGroup>> Datas;

    RandomDropType GetDropType() const override { return RandomDropType::Random; }
};
