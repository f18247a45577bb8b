/*
 * Describes the block point record to the tag system by binding two condition flags and a point
 * value to their tags.
 */
#include "puzzle/tables/QXIngameBlockValuePoint.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXIngameBlockValuePoint::StaticTagClass() {
    // Here the tag strings match the field names.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXIngameBlockValuePoint>("QXIngameBlockValuePoint", "IngameBlockValuePoint")
            .Member("IsCurrUserArea", &QXIngameBlockValuePoint::IsCurrUserArea)
            .Member("IncludeUnbeatable", &QXIngameBlockValuePoint::IncludeUnbeatable)
            .Member("Point", &QXIngameBlockValuePoint::Point)
            .Done());
    return data;
}
