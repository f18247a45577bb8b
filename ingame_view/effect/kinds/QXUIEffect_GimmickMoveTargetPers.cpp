/*
 * Flies an effect from start to end along an arc seen through a perspective camera, and places it
 * in the UI camera's space. Set fixes the path, the arc depth and the rate, then each update
 * evaluates the curves and calls OnArrive at the end.
 */
#include "ingame_view/effect/kinds/QXUIEffect_GimmickMoveTargetPers.h"

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "ui/root/QXUIRoot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

void QXUIEffect_GimmickMoveTargetPers::Set(eng::Camera* perspectiveCamera, eng::Camera* uiCamera,
                                           const glm::vec3& start, const glm::vec3& end, float duration,
                                           const Depth& depth) {
    m_PerspectiveCamera = perspectiveCamera;
    m_UICamera = uiCamera;
    m_Start = start;
    m_Delta = end - start;
    // Measured in design units, so a taller screen throws no higher.
    const float k = QXUIRoot::GetResolutionHeightMulFactor();
    const glm::vec2 s(start.x * k, start.y * k);
    const glm::vec2 e(end.x * k, end.y * k);
    const float unit = depth.distanceUnit != 0.0f ? depth.distanceUnit : 1.0f;
    // A length of 400 with unit 200, factor 10 and base 5 gives a depth of 25.
    m_Depth = glm::length(s - e) / unit * depth.factor + depth.base;
    const float dx = std::abs(e.x - s.x);
    if (dx > depth.nearX) {
        const float span = depth.farX - depth.nearX;
        // Grows from 0 at nearX to 1 at farX. For dx 300 between 100 and 500 it is 0.5, so a
        // farFactor of 2 multiplies the depth by 1.5.
        const float u = span > 0.0f ? std::min(1.0f, (dx - depth.nearX) / span) : 1.0f;
        m_Depth *= 1.0f + (depth.farFactor - 1.0f) * u;
    }
    // A duration of 0.5 gives a rate of 2; a negative one counts as positive, and 0 falls back to
    // a rate of 1.
    m_Rate = duration != 0.0f ? std::abs(1.0f / duration) : 1.0f;
    // Places the effect within the call, so it does not wait for the next update at its old
    // position. The cameras, path and rate must be set by now.
    OnUpdateEffect();
}

void QXUIEffect_GimmickMoveTargetPers::OnUpdateEffect() {
    if (!m_PerspectiveCamera || !m_UICamera) {
        return;
    }
    const float t = std::min(1.0f, GetElapsed() * m_Rate);
    const glm::vec3 p = m_Start + m_Delta * m_MoveCurve.Evaluate(t);
    eng::Transform& transform = GetTransform();
    transform.SetLocalScale(glm::vec3(m_ScaleXCurve.Evaluate(t), m_ScaleYCurve.Evaluate(t), 0.0f));
    // Height is taken along negative z and replaces the z of the path.
    const glm::vec3 lifted(p.x, p.y, -(m_HeightCurve.Evaluate(t) * m_Depth));
    const glm::vec3 screen = m_PerspectiveCamera->WorldToScreenPoint(lifted);
    const glm::vec3 world = m_UICamera->ScreenToWorldPoint(screen);
    const float cameraX = m_PerspectiveCamera->GetTransform().Position().x;
    transform.SetPosition(glm::vec3(world.x + cameraX, world.y, world.z));
    // The z that comes from the projection is dropped, which keeps the effect in its parent's
    // plane.
    glm::vec3 local = transform.LocalPosition();
    local.z = 0.0f;
    transform.SetLocalPosition(local);
    if (t >= 1.0f) {
        OnArrive();
    }
}

// Once the cameras are released, OnUpdateEffect returns early until Set supplies new ones.
void QXUIEffect_GimmickMoveTargetPers::OnDeactivate() {
    m_PerspectiveCamera.Reset();
    m_UICamera.Reset();
}
