/*
 * Registers the schedule's four time values and its list of festival UIDs by name, with no
 * explicit tag type on any of them.
 */
#include "meta/category/festival/QXFestivalScheduleData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXFestivalScheduleData::StaticTagClass() {
    // Holds member pointers rather than values, so this one description serves every schedule
    // record.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXFestivalScheduleData>("QXFestivalScheduleData", "FestivalScheduleData")
            .Member("TotalDurationDay", &QXFestivalScheduleData::TotalDurationDay)
            .Member("EnableJoinTime", &QXFestivalScheduleData::EnableJoinTime)
            .Member("FestivalDurationDay", &QXFestivalScheduleData::FestivalDurationDay)
            .Member("ResultRemainTime", &QXFestivalScheduleData::ResultRemainTime)
            .Member("FestivalRefUIDList", &QXFestivalScheduleData::FestivalRefUIDList)
            .Done());
    return data;
}
