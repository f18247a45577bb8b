/*
 * Keeps the list of enabled cameras in drawing order and converts points between world, viewport
 * and screen space. OnEnable adds a camera to the list, and OnDisable and the destructor remove
 * it. Conversions go through camera space: ViewMatrix gets a point there, and HalfExtentAt gives
 * the size of the view at its depth, for both orthographic and perspective cameras. Screen points
 * add one more step through PixelRect, so results follow the current screen size.
 */
#include "engine/core/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/templates/Fields.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {
namespace {

std::vector<Camera*>& Cameras() {
    // Built on first use, so it is ready whichever camera or caller comes first.
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

const std::vector<Camera*>& Camera::All() {
    return Cameras();
}

Camera* Camera::Main() {
    // The list is sorted, so among several tagged cameras the one with the lowest depth wins; with
    // none, the result is null.
    for (Camera* c : Cameras()) {
        if (c->GetObject().CompareTag("MainCamera")) {
            return c;
        }
    }
    return nullptr;
}

void Camera::Sort() {
    // A stable sort keeps cameras of equal depth in their present order, so they do not swap
    // places when another camera is added.
    std::stable_sort(Cameras().begin(), Cameras().end(),
                     [](const Camera* a, const Camera* b) { return a->m_Depth < b->m_Depth; });
}

// A component freed without OnDisable (the world torn down in the middle of a
// destroy) must not stay listed.
Camera::~Camera() {
    std::erase(Cameras(), this);
}

void Camera::OnEnable() {
    Cameras().push_back(this);
    Sort();
}

void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

void Camera::Describe(Fields& f) {
    f("m_Orthographic", m_Orthographic);
    f("m_OrthographicSize", m_OrthographicSize);
    f("m_FieldOfView", m_FieldOfView);
    f("m_NearClipPlane", m_NearClipPlane);
    f("m_FarClipPlane", m_FarClipPlane);
    f("m_Depth", m_Depth);
    f("m_CullingMask", m_CullingMask);
    f("m_BackgroundColor", m_BackgroundColor);
    f("m_ClearColor", m_ClearColor);
    // The rectangle is visited as a single vec4 and copied back afterwards, so that a value
    // written by the visitor reaches m_Rect.
    glm::vec4 rect(m_Rect.x, m_Rect.y, m_Rect.width, m_Rect.height);
    f("m_Rect", rect);
    m_Rect = Rect{rect.x, rect.y, rect.z, rect.w};
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    m_NearClipPlane = nearPlane;
    m_FarClipPlane = farPlane;
}

void Camera::SetDepth(float depth) {
    m_Depth = depth;
    // A camera that is not live is not in the list; OnEnable sorts it in by its new depth later.
    if (IsActiveAndEnabled()) {
        Sort();
    }
}

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // A rectangle of {0.5, 0, 0.5, 1} on an 800 by 600 screen gives {400, 0, 400, 600}, the right
    // half.
    return Rect{m_Rect.x * w, m_Rect.y * h, m_Rect.width * w, m_Rect.height * h};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // An empty rectangle, as with a screen of zero height, falls back to 1 to avoid dividing by
    // zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Built from position and rotation only, so scaling the object does not stretch the view.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (m_Orthographic) {
        const float h = m_OrthographicSize;
        const float w = h * Aspect();
        // The size is half the height: 5 with an aspect of 2 shows 20 by 10 units. The left-handed
        // form fits a camera that looks along +z.
        return glm::orthoLH_NO(-w, w, -h, h, m_NearClipPlane, m_FarClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), Aspect(), m_NearClipPlane, m_FarClipPlane);
}

glm::vec2 Camera::HalfExtentAt(float depth) const {
    // The field of view is the full vertical angle, hence the half: 90 degrees at depth 10 gives
    // 10 * tan(45) = 10. An orthographic view is the same size at every depth.
    const float h =
        m_Orthographic ? m_OrthographicSize : depth * std::tan(glm::radians(m_FieldOfView) * 0.5f);
    return {h * Aspect(), h};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 local(ViewMatrix() * glm::vec4(world, 1.0f));
    const glm::vec2 half = HalfExtentAt(local.z);
    // A perspective view shrinks to nothing at depth 0, so a point in the camera's own plane is
    // reported at the centre instead of being divided by zero.
    if (half.x == 0.0f || half.y == 0.0f) {
        return {0.5f, 0.5f, local.z};
    }
    // Maps -half..half to 0..1: with a half width of 5, a local x of 2.5 gives 0.25 + 0.5 = 0.75.
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec2 half = HalfExtentAt(viewport.z);
    // The reverse mapping, 0..1 back to -half..half, so 0.75 with a half width of 5 returns 2.5.
    // The z passed in must be the depth in front of the camera.
    const glm::vec3 local((viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y,
                          viewport.z);
    return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(local, 1.0f));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const Rect r = PixelRect();
    return {r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f,
            r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    // Joining the same viewport point on the near and far planes gives the right direction for
    // both projections: parallel rays when orthographic, spreading ones in perspective.
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport, m_NearClipPlane});
    const glm::vec3 farPoint = ViewportToWorldPoint({viewport, m_FarClipPlane});
    const glm::vec3 d = farPoint - nearPoint;
    const float length = glm::length(d);
    return Ray{nearPoint,
               length > 0.0f ? d / length : glm::vec3(GetTransform().Rotation() * glm::vec3(0, 0, 1))};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // The depth is only passed through by the conversion and then dropped, so 0 will do.
    const glm::vec3 v = ScreenToViewportPoint({screen, 0.0f});
    return ViewportPointToRay({v.x, v.y});
}

} // namespace eng
