#pragma once

#include <cstdint>

// Shop products that the purchase and shop rules single out. They are found in
// the shop table when it is bound, so the table decides which product is which.
class QXCommonDefines {
public:
    static inline uint32_t AdsRemoveShopUID = 0;
    static inline uint32_t AdsRemoveShopItemUID = 0;
    static inline uint32_t OpenHardStageShopUID = 0;
    static inline uint32_t OpenHardStageShopItemUID = 0;
};
