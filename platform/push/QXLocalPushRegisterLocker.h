#pragma once

#include "engine/core/Component.h"

// A screen that carries this keeps the reminders from being scheduled or
// cancelled while it is enabled.
class QXLocalPushRegisterLocker : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
