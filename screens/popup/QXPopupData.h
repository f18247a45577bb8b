#pragma once

#include "screens/popup/QXPopupType.h"

#include <functional>

// The request of one opening of a popup. A kind's answers come back in fields
// of its own request record, which the response callbacks receive.
class QXPopupData {
public:
    using FNResponse = std::function<void(QXPopupData&)>;

    explicit QXPopupData(QXPopupType type) : PopupType(type) {}
    virtual ~QXPopupData() = default;

    static bool IsType(const QXPopupData* request, QXPopupType type) {
        return request != nullptr && request->PopupType == type;
    }

    void SetResponse(FNResponse onConfirm, FNResponse onCancel);
    void ClearResponse();
    bool HasCancel() const { return static_cast<bool>(OnCancel); }
    // Each answer reaches its callback at most once: both are dropped after
    // either has been called.
    void InvokeConfirm();
    void InvokeCancel();

    QXPopupType PopupType;
    FNResponse OnConfirm;
    FNResponse OnCancel;

private:
    void Invoke(FNResponse& response);
};
