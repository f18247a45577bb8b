/*
 * Lists the fields of a version record for the tag data system, in one description that is built
 * on the first call and then reused.
 */
#include "puzzle/stage/data/QXStageVersionInfo.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXStageVersionInfo::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXStageVersionInfo>("QXStageVersionInfo", "StageVersionInfo")
            .Member("Version", &QXStageVersionInfo::Version)
            .Member("SaveDateTimeSec", &QXStageVersionInfo::SaveDateTimeSec)
            .Member("AppVersionText", &QXStageVersionInfo::AppVersionText)
            .Done());
    return data;
}
