/*
 * Registers the stage level and theme UID list of a onecoin theme group, in a description built on
 * first use and shared afterwards.
 */
#include "meta/category/festival/QXOnecoinThemeGroup.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXOnecoinThemeGroup::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXOnecoinThemeGroup>("QXOnecoinThemeGroup", "OnecoinThemeGroup")
            .Member("ClearStageLevel", &QXOnecoinThemeGroup::ClearStageLevel)
            .Member("OnecoinThemeUIDList", &QXOnecoinThemeGroup::OnecoinThemeUIDList)
            .Done());
    return data;
}
