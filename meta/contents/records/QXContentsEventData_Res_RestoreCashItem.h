/*
 * Res record of RestoreCashItem: failure details and user flags.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"
#include "meta/contents/QXIAPProductBuyFailedType.h"

#include <cstdint>
#include <string>

class QXContentsEventData_Res_RestoreCashItem : public QXContentsEventData {
public:
    QXContentsEventData_Res_RestoreCashItem() : QXContentsEventData(ContentsEventType::RestoreCashItem) {}

    /* Starts as NetworkOffline, and the enum has no value for success, so this field alone does
       not prove a failure. */
    QXIAPProductBuyFailedType FailedType = QXIAPProductBuyFailedType::NetworkOffline;
    int32_t FailedState = 0;
    std::string FailedText;
    int32_t OnlyonePurchase1 = 0;
    bool IsVipUser = false;
    bool IsHardModeOpen = false;
};
