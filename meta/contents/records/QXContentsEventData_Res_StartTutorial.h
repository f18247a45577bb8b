/*
 * Res record of StartTutorial: the tutorial UID and a reward, which is absent, not merely zero,
 * until one is set.
 */
#pragma once

#include "meta/contents/QXContentsCommonData_ComplexReward.h"
#include "meta/contents/QXContentsEventData.h"

#include <cstdint>
#include <optional>

class QXContentsEventData_Res_StartTutorial : public QXContentsEventData {
public:
    QXContentsEventData_Res_StartTutorial() : QXContentsEventData(ContentsEventType::StartTutorial) {}

    uint32_t TutorialUID = 0;
    std::optional<QXContentsCommonData_ComplexReward> ComplexReward;
};
