/*
 * Sets camera depths and converts points and depths using the distances of the near and far
 * planes. The UI overload of SetDepth relies on the engine one to report a real change. WorldToNdc
 * and NdcToViewDepth hold the same orthographic and perspective formulas in opposite directions,
 * so a change to one needs the matching change in the other.
 */
#include "app/util/render/QXCamera.h"

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "toolkit/core/UICamera.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Module::Utils {

bool QXCamera::SetDepth(eng::Camera* camera, float depth) {
    if (camera == nullptr || camera->Depth() == depth) {
        return false;
    }
    camera->SetDepth(depth);
    return true;
}

bool QXCamera::SetDepth(tk::UICamera* camera, float depth) {
    // The other overload also covers a missing engine camera, and an unchanged depth returns here
    // without the toggle.
    if (camera == nullptr || !SetDepth(camera->Camera(), depth)) {
        return false;
    }
    camera->SetEnabled(false);
    camera->SetEnabled(true);
    return true;
}

glm::vec3 QXCamera::WorldToNdc(const eng::Camera* camera, const glm::vec3& world) {
    if (camera == nullptr) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 viewport = camera->WorldToViewportPoint(world);
    const float n = camera->NearClipPlane();
    const float f = camera->FarClipPlane();
    const float z = viewport.z;
    // With n = 1 and f = 3, a perspective z of 1 gives 2 - 3 = -1 and a z of 3 gives 2 - 1 = 1; an
    // orthographic z of 2 gives 0.
    const float depth = camera->Orthographic() ? (z - n) * 2.0f / (f - n) - 1.0f
                                               : (f + n) / (f - n) + (1.0f / z) * (-2.0f * f * n / (f - n));
    return {viewport.x, viewport.y, depth};
}

float QXCamera::NdcToViewDepth(const eng::Camera* camera, float depth) {
    if (camera == nullptr) {
        return 0.0f;
    }
    const float n = camera->NearClipPlane();
    const float f = camera->FarClipPlane();
    if (camera->Orthographic()) {
        return n + (depth + 1.0f) * (f - n) * 0.5f;
    }
    // The perspective formula solved for z: with n = 1 and f = 3, a depth of -1 gives -3 / -3 = 1,
    // the near plane.
    return (-2.0f * f * n / (f - n)) / (depth - (f + n) / (f - n));
}

glm::vec3 QXCamera::GetViewSizeAt(const eng::Camera* camera, const eng::Object* object) {
    if (camera == nullptr || object == nullptr) {
        return glm::vec3(0.0f);
    }
    const float zScale = object->GetTransform().LocalScale().z;
    // At distance 10 with a z scale of 2, the view is measured at 9.
    const float z =
        glm::distance(camera->GetTransform().Position(), object->GetTransform().Position()) - zScale * 0.5f;
    const glm::vec3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, z});
    const glm::vec3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, z});
    // A turned camera can put the high corner at the smaller coordinate, hence the absolute
    // values.
    return {std::abs(high.x - low.x), std::abs(high.y - low.y), zScale};
}

} // namespace Module::Utils
