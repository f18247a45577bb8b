/*
 * Holds the data of one tutorial step, which QXTutorialSystem reads but does not change. The step
 * owns its nested records.
 */
#pragma once

#include "screens/tutorial/data/QXTutorialFocusBlockData.h"
#include "screens/tutorial/data/QXTutorialSequenceCompleteType.h"
#include "screens/tutorial/data/QXTutorialSequenceIndicatorData.h"
#include "screens/tutorial/data/QXTutorialSequenceOperatorData.h"
#include "screens/tutorial/data/QXTutorialSequencePrefabData.h"
#include "screens/tutorial/data/QXTutorialUserInputIgnoreType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QXTutorialSequenceData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXTutorialSequenceData)

public:
    std::string Name;
    /* TryNextSequence leaves the step only when the reported type equals this one. */
    QXTutorialSequenceCompleteType CompleteType = QXTutorialSequenceCompleteType::ClickOperator;
    int32_t CompleteValue1 = 0;
    int32_t CompleteValue2 = 0;
    float DelayShowTime = 0.0f;
    float DelayHideTime = 0.0f;
    float ForceShowingTimeSec = 0.0f;
    /* Used with the next field when the step ends: 0.5 and 2 set half speed and start the restore
       timer at 2. If either is 0, the speed is not touched. */
    float TimeScale = 0.0f;
    float RestoreTimeScaleDelayTimeSec = 0.0f;
    bool IsStopMainProcess = false;
    bool IsStopIngameEffect = false;
    QXTutorialUserInputIgnoreType UserInputIgnoreType = QXTutorialUserInputIgnoreType::None;
    /* This and the indicator are null by default, so test them before use. */
    std::unique_ptr<QXTutorialSequenceOperatorData> OperatorData;
    std::unique_ptr<QXTutorialSequenceIndicatorData> IndicatorData;
    std::vector<std::unique_ptr<QXTutorialSequencePrefabData>> PrefabDataList;
    std::vector<std::unique_ptr<QXTutorialFocusBlockData>> FocusBlockList;
};
