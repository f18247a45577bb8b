#include "screens/field/data/QXFieldCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXFieldCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXFieldCategory>("QXFieldCategory", "FieldCategory", TagType::Category)
            .Member("NormalFieldList", &QXFieldCategory::NormalFieldList)
            .Member("HardFieldList", &QXFieldCategory::HardFieldList)
            .Member("DailyFieldList", &QXFieldCategory::DailyFieldList)
            .Member("DailyRandomFieldList", &QXFieldCategory::DailyRandomFieldList)
            .Done());
    return data;
}

std::array<const QXFieldCategory::FieldList*, QXFieldCategory::FieldListCount>
QXFieldCategory::FieldLists() const {
    return {&NormalFieldList, &HardFieldList, &DailyFieldList, &DailyRandomFieldList};
}

std::array<QXFieldCategory::FieldList*, QXFieldCategory::FieldListCount> QXFieldCategory::FieldLists() {
    return {&NormalFieldList, &HardFieldList, &DailyFieldList, &DailyRandomFieldList};
}
