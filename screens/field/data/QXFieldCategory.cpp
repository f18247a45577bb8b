/*
 * Holds the field entries of the data set in four lists and finds an entry by type and level.
 * StaticTagClass describes the lists to the tag system, FieldLists puts them in an order that a
 * type can index, and FindLoadedField does the lookup on the shared instance.
 */
#include "screens/field/data/QXFieldCategory.h"

#include "app/single/SGT.h"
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
    // The order must follow the numbers of QXFieldType: Normal 0, Hard 1, Daily 2, DailyRandom 3.
    // The overload below has to keep the same order.
    return {&NormalFieldList, &HardFieldList, &DailyFieldList, &DailyRandomFieldList};
}

std::array<QXFieldCategory::FieldList*, QXFieldCategory::FieldListCount> QXFieldCategory::FieldLists() {
    return {&NormalFieldList, &HardFieldList, &DailyFieldList, &DailyRandomFieldList};
}

const QXFieldData* QXFieldCategory::GetField(QXFieldType type, int level) const {
    // A negative type becomes a huge unsigned number, so the single test below rejects it too.
    const auto index = static_cast<std::size_t>(type);
    if (index >= FieldListCount) {
        return nullptr;
    }
    for (const std::unique_ptr<QXFieldData>& field : *FieldLists()[index]) {
        // Empty slots are skipped, and the first of several entries with the same level wins.
        if (field && field->Level == level) {
            return field.get();
        }
    }
    return nullptr;
}

const QXFieldData* QXFieldCategory::FindLoadedField(QXFieldType type, int level) {
    const QXFieldCategory* fields = Module::SGT<QXFieldCategory>::Instance();
    return fields ? fields->GetField(type, level) : nullptr;
}
