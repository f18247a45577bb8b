#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Stretches a design-sized background to cover the content area.
class QXBGSpriteScaleResizer : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override { UpdateScale(); }
    void Update() override { UpdateScale(); }

    void UpdateScale();

private:
    eng::Ref<eng::Object> m_Transform;
};
