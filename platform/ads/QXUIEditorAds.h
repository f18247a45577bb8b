#pragma once

#include "engine/core/Component.h"

// The editor's full-screen ad template. Its close button does nothing: the ad
// ends by itself.
class QXUIEditorAds : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void OnClickClose() {}
};
