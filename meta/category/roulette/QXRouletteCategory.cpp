/*
 * Describes the roulette category to the tag system, marked as a category and bound to its slot
 * list.
 */
#include "meta/category/roulette/QXRouletteCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXRouletteCategory::StaticTagClass() {
    // TagType::Category is passed here but not for the slot records.
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXRouletteCategory>(
                                                 "QXRouletteCategory", "RouletteCategory", TagType::Category)
                                                 .Member("SlotDataList", &QXRouletteCategory::SlotDataList)
                                                 .Done());
    return data;
}
