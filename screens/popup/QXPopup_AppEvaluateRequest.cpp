/*
 * Stores in the request which of the two declining buttons was pressed and then closes the popup;
 * the template reaches both handlers by the names registered in Describe.
 */
#include "screens/popup/QXPopup_AppEvaluateRequest.h"

#include "engine/templates/Fields.h"

void QXPopup_AppEvaluateRequest::Describe(eng::Fields& fields) {
    QXPopupObject::Describe(fields);
    fields.Method("OnClickExit", [this] { OnClickExit(); });
    fields.Method("OnClickAfterRate", [this] { OnClickAfterRate(); });
}

bool QXPopup_AppEvaluateRequest::IsValidData(const QXPopupData* request) const {
    return dynamic_cast<const Data*>(request) != nullptr;
}

void QXPopup_AppEvaluateRequest::Answer(QXOptionDefines::AppEvaluateShowType answer) {
    Data* data = GetData<Data>();
    // A close under way already carries the answer.
    if (data == nullptr || IsClosing()) {
        return;
    }
    // Set before Close, so that the choice is already in the request when the cancel goes out.
    data->o_AppEvaluateShowType = answer;
    Close(false);
}
