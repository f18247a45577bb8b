/*
 * Holds the exclusive upper limit for the running number of a record id.
 */
#pragma once

#include <cstdint>

namespace QXTag {

struct QXTagDefines {
    static constexpr uint32_t MaxNumber = 0x0FFFFFFF;
};

} // namespace QXTag
