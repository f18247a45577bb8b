/*
 * Res record of BuyCashItem: the item's identity, the hint counts and user flags, an optional
 * reward and the details of a failure.
 */
#pragma once

#include "meta/contents/QXContentsCommonData_ComplexReward.h"
#include "meta/contents/QXContentsEventData.h"
#include "meta/contents/QXIAPProductBuyFailedType.h"

#include <cstdint>
#include <optional>
#include <string>

class QXContentsEventData_Res_BuyCashItem : public QXContentsEventData {
public:
    QXContentsEventData_Res_BuyCashItem() : QXContentsEventData(ContentsEventType::BuyCashItem) {}

    uint32_t ShopUID = 0;
    uint32_t ShopItemUID = 0;
    int32_t HintCount = 0;
    int32_t RewardHintCount = 0;
    int32_t OnlyonePurchase1 = 0;
    bool BuyRemoveAds = false;
    bool IsVipUser = false;
    bool IsHardModeOpenUser = false;
    std::string ProductID;
    std::optional<QXContentsCommonData_ComplexReward> ComplexReward;
    /* The enum has no value for success and this starts as NetworkOffline, so the field alone does
       not show that a purchase failed. */
    QXIAPProductBuyFailedType FailedType = QXIAPProductBuyFailedType::NetworkOffline;
    int32_t FailedState = 0;
    std::string FailedText;
};
