/*
 * Describes the AI table to the tag system as a category whose "Datas" tag binds the record map.
 */
#include "puzzle/tables/QXAICategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXAICategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXAICategory>("QXAICategory", "AICategory", TagType::Category)
            .Member("Datas", &QXAICategory::Datas)
            .Done());
    return data;
}
