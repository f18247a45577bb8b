#pragma once

#include "meta/category/QXFieldType.h"
#include "screens/field/data/QXFieldData.h"
#include "tagdata/core/QXTagCategoryData.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class QXFieldCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXFieldCategory)

public:
    using FieldList = std::vector<std::unique_ptr<QXFieldData>>;
    static constexpr std::size_t FieldListCount = static_cast<std::size_t>(QXFieldType::MaxCount);

    QXFieldCategory() = default;
    explicit QXFieldCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    // Every list, indexed by its QXFieldType.
    std::array<const FieldList*, FieldListCount> FieldLists() const;
    std::array<FieldList*, FieldListCount> FieldLists();
    // The entry of that level in the list of that type; none for a type
    // without a list or a level without an entry.
    const QXFieldData* GetField(QXFieldType type, int level) const;
    // The same in the loaded data set; none before it is loaded.
    static const QXFieldData* FindLoadedField(QXFieldType type, int level);

    FieldList NormalFieldList;
    FieldList HardFieldList;
    FieldList DailyFieldList;
    FieldList DailyRandomFieldList;
};
