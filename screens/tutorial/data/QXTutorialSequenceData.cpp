/*
 * Describes one tutorial step to the tag system: how it completes, its timing, what it stops or
 * forbids, and the records nested in it.
 */
#include "screens/tutorial/data/QXTutorialSequenceData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

// A field added to the class stays out of this description until it gets a Member line here, with
// a pointer to the matching field.
const QXTag::QXMetaClassData& QXTutorialSequenceData::StaticTagClass() {
    // The static is built once, on the first call, and later calls return the same object. The
    // nested records and lists are registered like the plain fields, through pointers to members.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXTutorialSequenceData>("QXTutorialSequenceData", "TutorialSequenceData")
            .Member("Name", &QXTutorialSequenceData::Name)
            .Member("CompleteType", &QXTutorialSequenceData::CompleteType)
            .Member("CompleteValue1", &QXTutorialSequenceData::CompleteValue1)
            .Member("CompleteValue2", &QXTutorialSequenceData::CompleteValue2)
            .Member("DelayShowTime", &QXTutorialSequenceData::DelayShowTime)
            .Member("DelayHideTime", &QXTutorialSequenceData::DelayHideTime)
            .Member("ForceShowingTimeSec", &QXTutorialSequenceData::ForceShowingTimeSec)
            .Member("TimeScale", &QXTutorialSequenceData::TimeScale)
            .Member("RestoreTimeScaleDelayTimeSec", &QXTutorialSequenceData::RestoreTimeScaleDelayTimeSec)
            .Member("IsStopMainProcess", &QXTutorialSequenceData::IsStopMainProcess)
            .Member("IsStopIngameEffect", &QXTutorialSequenceData::IsStopIngameEffect)
            .Member("UserInputIgnoreType", &QXTutorialSequenceData::UserInputIgnoreType)
            .Member("OperatorData", &QXTutorialSequenceData::OperatorData)
            .Member("IndicatorData", &QXTutorialSequenceData::IndicatorData)
            .Member("PrefabDataList", &QXTutorialSequenceData::PrefabDataList)
            .Member("FocusBlockList", &QXTutorialSequenceData::FocusBlockList)
            .Done());
    return data;
}
