#include "screens/popup/QXPopupUtils.h"

#include <utility>

namespace {

QXPopupUtils::OpenHandler& TheOpenHandler() {
    static QXPopupUtils::OpenHandler handler;
    return handler;
}

} // namespace

bool QXPopupUtils::OpenPopup(std::shared_ptr<QXPopupData> request) {
    if (!request || !TheOpenHandler()) {
        return false;
    }
    return TheOpenHandler()(std::move(request));
}

void QXPopupUtils::SetOpenHandler(OpenHandler open) {
    TheOpenHandler() = std::move(open);
}
