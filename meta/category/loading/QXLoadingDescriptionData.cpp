/*
 * Registers a loading text and its translation UID.
 */
#include "meta/category/loading/QXLoadingDescriptionData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXLoadingDescriptionData::StaticTagClass() {
    // The last argument of Translation repeats the name given to Untagged, so renaming the text
    // here means changing both strings or the pair comes apart.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXLoadingDescriptionData>("QXLoadingDescriptionData",
                                                           "LoadingDescriptionData")
            .Untagged("LoadingDescription", &QXLoadingDescriptionData::LoadingDescription)
            .Translation("LoadingDescriptionUID", &QXLoadingDescriptionData::LoadingDescriptionUID,
                         "LoadingDescription")
            .Done());
    return data;
}
