/*
 * Reads QXSafeRect on each call, so callers follow a changing banner.
 */
#include "ui/screen/QXScreenInset.h"

#include "ui/screen/QXSafeRect.h"

int QXScreenInset::Of(bool notch, bool banner) {
    if (!notch) {
        return 0;
    }
    return QXSafeRect::GetNotchOffset() + (banner ? QXSafeRect::BannerOffset : 0);
}
