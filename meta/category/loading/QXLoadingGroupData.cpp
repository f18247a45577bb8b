/*
 * Registers a group's name and its list of loading records, which have their own description in
 * QXLoadingData::StaticTagClass.
 */
#include "meta/category/loading/QXLoadingGroupData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXLoadingGroupData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXLoadingGroupData>("QXLoadingGroupData", "LoadingGroupData")
            .Member("Name", &QXLoadingGroupData::Name)
            .Member("LoadingDataList", &QXLoadingGroupData::LoadingDataList)
            .Done());
    return data;
}
