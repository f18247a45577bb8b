#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Keeps its object where another object is, turned the same way.
class QXUIAssignTransform : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Update() override;

private:
    eng::Ref<eng::Object> m_AssignTarget;
};
