#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace tk {

class Root;

// An orthographic view centred on its object, seeing the root's content size.
// Screen points are drawable pixels with the origin at the bottom-left corner.
class UICamera : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Root* GetRoot() const;
    float UnitsPerPixel() const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    glm::vec3 ScreenToWorld(const glm::vec2& screen) const;
    // Maps world space to clip space, for the renderer.
    glm::mat4 ViewProjection() const;

    // Objects whose layer is not in the mask are not hit through this camera.
    bool SeesLayer(int layer) const;
    void SetCullingMask(int mask) { m_CullingMask = mask; }

    static UICamera* Main();

private:
    int m_CullingMask = -1; // one bit per object layer
};

} // namespace tk
