/*
 * Carries a popup's confirm and cancel callbacks and lets one answer use up both.
 */
#include "screens/popup/QXPopupData.h"

#include <utility>

void QXPopupData::SetResponse(FNResponse onConfirm, FNResponse onCancel) {
    OnConfirm = std::move(onConfirm);
    OnCancel = std::move(onCancel);
}

void QXPopupData::ClearResponse() {
    OnConfirm = nullptr;
    OnCancel = nullptr;
}

void QXPopupData::InvokeConfirm() {
    Invoke(OnConfirm);
}

void QXPopupData::InvokeCancel() {
    Invoke(OnCancel);
}

void QXPopupData::Invoke(FNResponse& response) {
    // Taken out first: the callback may open this request again.
    FNResponse taken = std::move(response);
    // Cleared before the call, so callbacks that are set from inside it survive. An unset answer
    // still drops the other one.
    ClearResponse();
    if (taken) {
        taken(*this);
    }
}
