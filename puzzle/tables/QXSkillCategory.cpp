/*
 * Describes the skill table to the tag system as a category whose "Datas" tag binds the record
 * map.
 */
#include "puzzle/tables/QXSkillCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXSkillCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXSkillCategory>("QXSkillCategory", "SkillCategory", TagType::Category)
            .Member("Datas", &QXSkillCategory::Datas)
            .Done());
    return data;
}
