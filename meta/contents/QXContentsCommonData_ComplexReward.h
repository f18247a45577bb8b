/*
 * A plain record of one hint number that starts at zero.
 */
#pragma once

#include <cstdint>

struct QXContentsCommonData_ComplexReward {
    int32_t ModHint = 0;
};
