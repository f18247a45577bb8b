#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Follows another object across the screen plane once the frame's movements are done.
class QXUIFollowObject : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void LateUpdate() override;

private:
    eng::Ref<eng::Object> m_TargetObject;
};
