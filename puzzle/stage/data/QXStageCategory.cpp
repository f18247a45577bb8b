#include "puzzle/stage/data/QXStageCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXStageCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXStageCategory>("QXStageCategory", "StageCategory", TagType::Category)
            .Member("Datas", &QXStageCategory::Datas)
            .Member("GlobalBlockInfoList", &QXStageCategory::GlobalBlockInfoList)
            .Member("BeginnerMinusValue", &QXStageCategory::BeginnerMinusValue)
            .Member("ExperienceMinusValue", &QXStageCategory::ExperienceMinusValue)
            .Member("ExperienceValue01", &QXStageCategory::ExperienceValue01)
            .Member("ExperienceValue02", &QXStageCategory::ExperienceValue02)
            .Member("AdvancedValue01", &QXStageCategory::AdvancedValue01)
            .Member("AdvancedValue02", &QXStageCategory::AdvancedValue02)
            .Member("CurrStageDataVersion", &QXStageCategory::CurrStageDataVersion)
            .Member("SaveStageVersionInfoList", &QXStageCategory::SaveStageVersionInfoList)
            .Done());
    return data;
}
