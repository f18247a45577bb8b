#pragma once

#include "platform/ads/QXAdsObject.h"

namespace eng {
class Object;
}

// Makes the ad object of a kind for the build platform: the network's kinds
// over the local ad client on the desktop, the editor's imitations in the
// editor.
class QXAdsFactory {
public:
    // A new object under the parent, named after the kind, with the kind's ad
    // component, which it returns; none for a value that is no kind.
    static QXAdsObject* Create(QXAdsObject::AdsType type, eng::Object* parent);
    // Starts the ad network client the network kinds talk to.
    static void StartClient();
};
