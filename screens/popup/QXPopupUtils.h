#pragma once

#include "screens/popup/QXPopupData.h"

#include <functional>
#include <memory>

// How every subsystem opens popups. Until a popup manager is attached nothing
// opens and the call answers false; the request's callbacks are then never called.
class QXPopupUtils {
public:
    // What the popup manager does with a request: show it, or refresh it when
    // its popup is already shown; false when it cannot.
    using OpenHandler = std::function<bool(std::shared_ptr<QXPopupData>)>;

    static bool OpenPopup(std::shared_ptr<QXPopupData> request);

    // The popup manager attaches itself here; an empty handler detaches it.
    static void SetOpenHandler(OpenHandler open);
};
