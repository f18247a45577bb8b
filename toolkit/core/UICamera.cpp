/*
 * Keeps the enabled UI cameras in one list and sizes the engine camera beside each. The units per
 * pixel come from the root above, or from the first root, and feed Fit, which both point
 * conversions run before they ask the engine camera.
 */
#include "toolkit/core/UICamera.h"

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "toolkit/core/Root.h"

#include <algorithm>
#include <vector>

namespace tk {
namespace {

std::vector<UICamera*>& Cameras() {
    static std::vector<UICamera*> cameras;
    return cameras;
}

// UI lies around z = 0 on either side of the camera's plane.
constexpr float kDepthRange = 10000.0f;

} // namespace

void UICamera::OnEnable() {
    if (GetComponent<eng::Camera>() == nullptr) {
        AddComponent<eng::Camera>();
    }
    Cameras().push_back(this);
    Fit();
}

void UICamera::OnDisable() {
    std::erase(Cameras(), this);
}

UICamera* UICamera::Main() {
    // The camera that has been enabled longest; when it is switched off, the next in the list
    // takes its place.
    return Cameras().empty() ? nullptr : Cameras().front();
}

eng::Camera* UICamera::Camera() const {
    return GetComponent<eng::Camera>();
}

bool UICamera::SeesLayer(int layer) const {
    const eng::Camera* camera = Camera();
    // Without an engine camera the mask has all bits set, so layers 0 to 31 all count as seen.
    const unsigned mask = camera != nullptr ? static_cast<unsigned>(camera->CullingMask()) : ~0u;
    // The range is tested before the shift, because shifting a 32-bit value by 32 or more, or by a
    // negative count, is undefined.
    return layer >= 0 && layer < 32 && (mask & (1u << unsigned(layer))) != 0;
}

Root* UICamera::GetRoot() const {
    Root* root = GetComponentInParent<Root>();
    return root != nullptr ? root : Root::First();
}

float UICamera::UnitsPerPixel() const {
    const Root* root = GetRoot();
    if (root == nullptr) {
        return 1.0f;
    }
    return root->PixelSizeAdjustment() * root->GetTransform().LossyScale().y;
}

void UICamera::Fit() const {
    eng::Camera* camera = Camera();
    if (camera == nullptr) {
        return;
    }
    camera->SetOrthographic(true);
    // The orthographic size is half the view height: 1280 pixels at 1 unit per pixel give 640.
    camera->SetOrthographicSize(float(eng::Screen::Height()) * 0.5f * UnitsPerPixel());
    camera->SetClipPlanes(-kDepthRange, kDepthRange);
}

glm::vec2 UICamera::WorldToScreen(const glm::vec3& world) const {
    Fit();
    const eng::Camera* camera = Camera();
    return camera != nullptr ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

glm::vec3 UICamera::ScreenToWorld(const glm::vec2& screen) const {
    Fit();
    const eng::Camera* camera = Camera();
    return camera != nullptr ? camera->ScreenToWorldPoint({screen, 0.0f}) : glm::vec3(screen, 0.0f);
}

} // namespace tk
