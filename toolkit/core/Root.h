#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace tk {

// The top of a UI tree. Content units fit the design size inside the screen:
// a screen narrower than the design aspect gets more content height, a wider
// one more content width. One content unit is one world unit under the root.
class Root : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    int ManualHeight() const { return m_ManualHeight; }
    int ManualWidth() const { return m_ManualWidth; }
    void SetManualSize(int width, int height);
    // Content height of the current screen, never below the design height.
    int ActiveHeight() const;
    float ActiveWidth() const;
    // Content units per screen pixel.
    float PixelSizeAdjustment() const;
    // max(design, active) / design and max(design, active) - design.
    float HeightFactor() const;
    float HeightGap() const;

    // The screen's corners in world space: bottom-left, top-left, top-right, bottom-right.
    void WorldCorners(glm::vec3 (&out)[4]) const;

    // The first enabled root, for code that has no root among its parents.
    static Root* First();

private:
    int m_ManualHeight = 1280;
    int m_ManualWidth = 720;
};

} // namespace tk
