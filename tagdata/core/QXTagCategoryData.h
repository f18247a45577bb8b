#pragma once

#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>

namespace QXTag {

// Base of every category: one category is one file of the data set. Name,
// OptionFlag and Version travel in the category header, not as members.
class QXTagCategoryData : public QXTagData {
public:
    std::string Name;
    uint32_t OptionFlag = 0;
    std::string Version = "1.0";

    virtual void Initialize() {}
    virtual void Release() {}

protected:
    QXTagCategoryData() = default;
    explicit QXTagCategoryData(std::string name) : Name(std::move(name)) {}
};

} // namespace QXTag
