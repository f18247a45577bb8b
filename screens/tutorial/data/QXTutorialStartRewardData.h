/*
 * Plain record of one start reward: a type and two numbers.
 */
#pragma once

#include "screens/tutorial/data/QXTutorialStartRewardType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXTutorialStartRewardData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXTutorialStartRewardData)

public:
    QXTutorialStartRewardType TutorialStartRewardType = QXTutorialStartRewardType::Reward;
    uint32_t Value1 = 0;
    /* Signed, unlike Value1, so it can hold a negative number. */
    int32_t Value2 = 0;
};
