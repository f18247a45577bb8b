/*
 * Base of the drop tables, with the shared fields and a virtual drop type.
 */
#pragma once

#include "meta/category/reward/RandomDropType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>

class QXRewardDropBase : public QXTag::QXTagData {
    QX_TAG_RECORD(QXRewardDropBase)

public:
    uint32_t UID = 0;
    std::string Description;
    std::string DisplayName;
    uint32_t DisplayNameUID = 0;
    std::string IconAtlas;
    std::string IconSprite;
    int32_t RepeatMin = 0;
    int32_t RepeatMax = 0;

    /* None marks a plain base record; QXRewardDropFactory::Create never hands one out. */
    virtual RandomDropType GetDropType() const { return RandomDropType::None; }
};
