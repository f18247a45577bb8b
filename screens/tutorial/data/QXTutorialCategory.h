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

    // Editor: each tutorial's steps into a file of its own (see QXTutorialData).
    void ExportSequenceFiles();

    std::vector<std::unique_ptr<QXTutorialData>> Datas;
};
