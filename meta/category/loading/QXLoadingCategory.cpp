/*
 * Registers the loading groups and the default description list as a category, in a static built
 * on the first StaticTagClass call.
 */
#include "meta/category/loading/QXLoadingCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXLoadingCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXLoadingCategory>("QXLoadingCategory", "LoadingCategory", TagType::Category)
            .Member("Datas", &QXLoadingCategory::Datas)
            .Member("DeafultDescriptionList", &QXLoadingCategory::DefaultDescriptionList)
            .Done());
    return data;
}
