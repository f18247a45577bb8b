#pragma once

#include "engine/core/Component.h"

// Shrinks a group of widgets on short screens: the scale runs from its minimum
// at the low safe content height to its maximum at the high one.
class QXUIScaleAdjustInResolution : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Start() override { UpdateScale(); }
    void Update() override { UpdateScale(); }

    void UpdateScale();

private:
    int m_MinScaleHeight = 1280;
    int m_MaxScaleHeight = 1380;
    float m_MinScale = 0.65f;
    float m_MaxScale = 0.75f;
};
