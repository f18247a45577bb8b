/*
 * Describes the festival category's tables to the tag system under the names given here, and finds
 * one festival by its UID.
 */
#include "meta/category/festival/QXFestivalCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXFestivalCategory::StaticTagClass() {
    // Function-local static: built on the first call, then the same object is returned by
    // reference each time.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXFestivalCategory>("QXFestivalCategory", "FestivalCategory",
                                                     TagType::Category)
            .Member("Datas", &QXFestivalCategory::Datas)
            .Member("ClassDataList", &QXFestivalCategory::ClassDataList)
            .Member("StartConditionDataList", &QXFestivalCategory::StartConditionDataList)
            .Member("FestivalScheduleDataList", &QXFestivalCategory::FestivalScheduleDataList)
            .Member("SpecialBlockScoreList", &QXFestivalCategory::SpecialBlockScoreList)
            .Member("SpecialBlockScoreWeight", &QXFestivalCategory::SpecialBlockScoreWeight)
            .Done());
    return data;
}

// Linear scan in list order that skips null entries. The first match wins, so with UIDs 5, 7, 7 a
// call for 7 gives the second entry.
const QXFestivalData* QXFestivalCategory::GetData(uint32_t uid) const {
    for (const std::unique_ptr<QXFestivalData>& data : Datas) {
        if (data && data->UID == uid) {
            return data.get();
        }
    }
    return nullptr;
}
