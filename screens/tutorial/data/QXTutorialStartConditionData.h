/*
 * Plain record of one start condition: a type and four unsigned numbers that accompany it, all
 * zero by default.
 */
#pragma once

#include "screens/tutorial/data/QXTutorialStartConditionType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXTutorialStartConditionData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXTutorialStartConditionData)

public:
    QXTutorialStartConditionType TutorialStartConditionType = QXTutorialStartConditionType::OnlyExplain;
    uint32_t Value1 = 0;
    uint32_t Value2 = 0;
    uint32_t Value3 = 0;
    uint32_t Value4 = 0;
};
