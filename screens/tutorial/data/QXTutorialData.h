#pragma once

#include "screens/tutorial/data/QXTutorialCompleteSendType.h"
#include "screens/tutorial/data/QXTutorialSequenceData.h"
#include "screens/tutorial/data/QXTutorialStartConditionData.h"
#include "screens/tutorial/data/QXTutorialStartRewardData.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QXTutorialData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXTutorialData)

public:
    uint32_t UID = 0;
    std::string Name;
    QXTutorialCompleteSendType CompleteSendType = QXTutorialCompleteSendType::NotSend;
    std::unique_ptr<QXTutorialStartConditionData> StartConditionData;
    std::vector<std::unique_ptr<QXTutorialStartRewardData>> StartRewardDataList;
    std::vector<std::unique_ptr<QXTutorialSequenceData>> SequenceDataList;
};
