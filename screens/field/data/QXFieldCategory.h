#pragma once

#include "screens/field/data/QXFieldData.h"
#include "tagdata/core/QXTagCategoryData.h"

#include <memory>
#include <string>
#include <vector>

class QXFieldCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXFieldCategory)

public:
    QXFieldCategory() = default;
    explicit QXFieldCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    std::vector<std::unique_ptr<QXFieldData>> NormalFieldList;
    std::vector<std::unique_ptr<QXFieldData>> HardFieldList;
    std::vector<std::unique_ptr<QXFieldData>> DailyFieldList;
    std::vector<std::unique_ptr<QXFieldData>> DailyRandomFieldList;
};
