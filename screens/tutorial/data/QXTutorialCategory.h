#pragma once

#include "screens/tutorial/data/QXTutorialData.h"
#include "tagdata/core/QXTagCategoryData.h"

#include <memory>
#include <string>
#include <vector>

class QXTutorialCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXTutorialCategory)

public:
    QXTutorialCategory() = default;
    explicit QXTutorialCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    std::vector<std::unique_ptr<QXTutorialData>> Datas;
};
