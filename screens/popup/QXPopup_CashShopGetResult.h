#pragma once

#include "screens/popup/QXPopupData.h"

#include <cstdint>

// What a finished purchase brought: the removal of ads, every hard stage, or hints.
class QXPopup_CashShopGetResult {
public:
    class Data : public QXPopupData {
    public:
        Data() : QXPopupData(QXPopupType::CashShopGetResult) {}

        bool IsRemoveAds = false;
        bool IsHardStageOpenAll = false;
        int32_t RewardCount = 0;
    };
};
