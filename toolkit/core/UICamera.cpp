#include "toolkit/core/UICamera.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Root.h"
#include "toolkit/core/UIScreen.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace tk {
namespace {

std::vector<UICamera*>& Cameras() {
    static std::vector<UICamera*> cameras;
    return cameras;
}

} // namespace

void UICamera::Describe(eng::Fields& fields) {
    fields("cullingMask", m_CullingMask);
}

void UICamera::OnEnable() {
    Cameras().push_back(this);
}

void UICamera::OnDisable() {
    std::erase(Cameras(), this);
}

UICamera* UICamera::Main() {
    return Cameras().empty() ? nullptr : Cameras().front();
}

bool UICamera::SeesLayer(int layer) const {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(m_CullingMask) & (1u << unsigned(layer))) != 0;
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

glm::vec2 UICamera::WorldToScreen(const glm::vec3& world) const {
    const glm::vec3 centre = GetTransform().Position();
    const glm::vec2 half(UIScreen::Width() * 0.5f, UIScreen::Height() * 0.5f);
    return glm::vec2(world - centre) / UnitsPerPixel() + half;
}

glm::vec3 UICamera::ScreenToWorld(const glm::vec2& screen) const {
    const glm::vec3 centre = GetTransform().Position();
    const glm::vec2 half(UIScreen::Width() * 0.5f, UIScreen::Height() * 0.5f);
    const glm::vec2 offset = (screen - half) * UnitsPerPixel();
    return {centre.x + offset.x, centre.y + offset.y, centre.z};
}

glm::mat4 UICamera::ViewProjection() const {
    const glm::vec3 centre = GetTransform().Position();
    const float hw = UIScreen::Width() * 0.5f * UnitsPerPixel();
    const float hh = UIScreen::Height() * 0.5f * UnitsPerPixel();
    return glm::ortho(centre.x - hw, centre.x + hw, centre.y - hh, centre.y + hh, -10000.0f, 10000.0f);
}

} // namespace tk
