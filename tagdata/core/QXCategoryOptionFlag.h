#pragma once

#include <cstdint>

namespace QXTag {

// Bit values of QXTagCategoryData::OptionFlag; the text writer stores them per category.
struct QXCategoryOptionFlag {
    static constexpr uint32_t None = 0;
    static constexpr uint32_t UseHirerarchyParent = 4;
    static constexpr uint32_t IsUseConvertPropString = 8;
    static constexpr uint32_t IsUseConvertValueString = 16;
};

} // namespace QXTag
