#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace eng {
class Camera;
}

namespace tk {

class Root;

// Fits the engine camera on its object to the root's content size: an
// orthographic view centred on the object that sees the whole content height.
// Screen points are drawable pixels with the origin at the bottom-left corner.
class UICamera : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Fit(); }

    eng::Camera* Camera() const;
    Root* GetRoot() const;
    float UnitsPerPixel() const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    glm::vec3 ScreenToWorld(const glm::vec2& screen) const;

    // Objects on layers outside the camera's culling mask are not hit through it.
    bool SeesLayer(int layer) const;

    static UICamera* Main();

private:
    // Sets the camera's size and depth range; runs before every conversion, as
    // the screen may have changed since the last frame.
    void Fit() const;
};

} // namespace tk
