/*
 * Describes the shared in-game settings to the tag system as a category that carries a plain
 * number.
 */
#include "puzzle/tables/QXIngameCommonCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXIngameCommonCategory::StaticTagClass() {
    // TagType::Category marks this class as a table, not a record.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXIngameCommonCategory>("QXIngameCommonCategory", "IngameCommonCategory",
                                                         TagType::Category)
            .Member("MaxIngameReplayCommandCount", &QXIngameCommonCategory::MaxIngameReplayCommandCount)
            .Done());
    return data;
}
