/*
 * Registers a clear level and a list of theme ids as one tag record, whose description is built on
 * the first call and then reused.
 */
#include "meta/category/festival/QXBossEventThemeGroup.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXBossEventThemeGroup::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXBossEventThemeGroup>("QXBossEventThemeGroup", "BossEventThemeGroup")
            .Member("ClearStageLevel", &QXBossEventThemeGroup::ClearStageLevel)
            .Member("BossEventThemeUIDList", &QXBossEventThemeGroup::BossEventThemeUIDList)
            .Done());
    return data;
}
