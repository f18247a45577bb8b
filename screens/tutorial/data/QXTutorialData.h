#pragma once

#include "screens/tutorial/data/QXTutorialCompleteSendType.h"
#include "screens/tutorial/data/QXTutorialSequenceData.h"
#include "screens/tutorial/data/QXTutorialStartConditionData.h"
#include "screens/tutorial/data/QXTutorialStartRewardData.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QXTag {
class QXTagBinaryWriter;
}

class QXTutorialData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXTutorialData)

public:
    static constexpr std::string_view ms_FilePath = "Exteral Resources/Tag/Binary/Tutorial/";
    static constexpr std::string_view ms_FileName = "Tutorial_";
    static constexpr std::string_view ms_Ext = ".bytes";

    // Editor: the record with its steps into a file of its own, then the steps
    // leave the record, so that the category is written without them.
    void ExportBinary(QXTag::QXTagBinaryWriter& writer);

    uint32_t UID = 0;
    std::string Name;
    QXTutorialCompleteSendType CompleteSendType = QXTutorialCompleteSendType::NotSend;
    std::unique_ptr<QXTutorialStartConditionData> StartConditionData;
    std::vector<std::unique_ptr<QXTutorialStartRewardData>> StartRewardDataList;
    std::vector<std::unique_ptr<QXTutorialSequenceData>> SequenceDataList;
};
